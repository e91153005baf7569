#pragma once

// The authoring window's project as the program starts it, before and after each test,
// with a recorder answering its dialogs.
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "tests/app/dialogos_teste.h"
#include "tests/scene/cena_teste.h"

#include <QDoubleSpinBox>
#include <QTest>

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

    Mensagens::Gravador gravador;
    WidgetProjeto* p = nullptr;
    ControladorProjeto* c = nullptr;
};
