#pragma once

// The authoring window's project with the tree of parts and the manipulation panel at
// hand: parts added as the project adds them, renaming in place as a user does.
#include "authoring/objetos/arvoreobjetos.h"
#include "authoring/objetos/formmanipulacao.h"
#include "authoring/objetos/painelobjetos.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"

#include <QLineEdit>
#include <QTreeWidget>

class Objetos : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ProjetoTeste::SetUp();
        arvore = Janela()->Objetos()->Arvore();
        m = Janela()->Manipulacao();
    }
    void TearDown() override
    {
        AcaoJanela("actionAndar")->trigger();
        ProjetoTeste::TearDown();
    }
    // A part added as the project adds parts: in the scene, the tree and the first step.
    ObjetoCena* Peca(const std::string& nome, const Ogre::Vector3& posicao = Ogre::Vector3::ZERO)
    {
        ObjetoCena* o = cena->AdicionarMesh(nome, "CaixaGrupo.mesh", "", "", posicao);
        c->Documento().AdicionarRegistrosPadrao(o->Nome(), posicao);
        return o;
    }
    QStringList Nivel(QTreeWidgetItem* pai) const
    {
        QStringList r;
        const int n = pai ? pai->childCount() : arvore->topLevelItemCount();
        for (int i = 0; i < n; ++i)
            r << (pai ? pai->child(i) : arvore->topLevelItem(i))->text(0);
        return r;
    }
    QPoint Centro(QTreeWidgetItem* item) const { return arvore->visualItemRect(item).center(); }
    // Renames in place: a double click opens the editor, the text is typed, Enter commits.
    void Renomear(const char* antigo, const QString& novo)
    {
        QTreeWidgetItem* item = arvore->Item(antigo);
        ASSERT_NE(item, nullptr) << antigo;
        DuploClique(arvore->viewport(), Centro(item));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : arvore->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr) << "no editor opened";
        editor->selectAll();
        editor->del();
        QTest::keyClicks(editor, novo);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits in a queued call, then lets the editor go.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T>
    T* W(const char* nome) const
    {
        T* w = Janela()->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    ArvoreObjetos* arvore = nullptr;
    FormManipulacao* m = nullptr;
};

