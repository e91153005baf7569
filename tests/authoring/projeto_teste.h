#pragma once

// The authoring window's project as the program starts it, before and after each test,
// with a recorder answering its dialogs.
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "playback/controladorprojeto.h"
#include "project/marcador.h"
#include "project/passo.h"
#include "tests/app/dialogos_teste.h"
#include "tests/scene/cena_teste.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A folder of the test's own for the files it writes and opens.
struct PastaTeste {
    QString Caminho(const QString& nome) const { return dir.filePath(nome); }
    QString Escrever(const QString& nome, const QByteArray& conteudo) const
    {
        QFile f(Caminho(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return f.fileName();
    }
    QTemporaryDir dir;
};

class ProjetoTeste : public CenaTeste {
protected:
    void SetUp() override
    {
        CenaTeste::SetUp();
        RecomecarProjeto();
        camera->PosicionarCamera(Ogre::Vector3(0, 0, 50), Ogre::Vector3::ZERO);
        p = Janela()->Projeto();
        c = p->Controlador();
    }
    void TearDown() override
    {
        // What a test left queued (a report at the end of a run) opens and closes here,
        // not inside the next test.
        {
            Respostas fechar([](QDialog* d, int) { d->reject(); });
            QTest::qWait(30);
        }
        RecomecarProjeto();
        CenaTeste::TearDown();
    }

    // Types a value into a field of the window's docks, as a user does, and presses Return.
    void DigitarNoCampo(const char* campo, const QString& texto)
    {
        auto* s = Janela()->findChild<QDoubleSpinBox*>(QString::fromLatin1(campo));
        ASSERT_NE(s, nullptr) << campo;
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, texto);
        QTest::keyClick(s, Qt::Key_Return);
    }
    double Campo(const char* campo) const
    {
        return Janela()->findChild<QDoubleSpinBox*>(QString::fromLatin1(campo))->value();
    }

    // A step added the way the step command adds it, after the current one.
    void NovoPasso(const QString& rotulo)
    {
        gravador.textos << rotulo;
        Janela()->on_actionAdicionarPasso_triggered();
    }
    // A box of the project: in the scene and with its records in the first step.
    ObjetoCena* Peca(const std::string& nome, const Ogre::Vector3& posicao)
    {
        ObjetoCena* o = Caixa(nome, posicao, 1);
        c->Documento().AdicionarRegistrosPadrao(o->Nome(), posicao);
        return o;
    }
    std::string Inicial(int passo, TipoMarcador tipo, const std::string& nome) const
    {
        const Marcador* m = c->Documento().ObterPasso(passo)->Marcadores().BuscarInicial(tipo, nome);
        return m ? m->Props() : std::string("-");
    }

    Mensagens::Gravador gravador;
    WidgetProjeto* p = nullptr;
    ControladorProjeto* c = nullptr;
};
