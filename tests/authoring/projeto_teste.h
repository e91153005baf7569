#pragma once

// The authoring window's project as the program starts it, before and after each test,
// with a recorder answering its dialogs.
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "tests/app/dialogos_teste.h"
#include "tests/scene/cena_teste.h"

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

    Mensagens::Gravador gravador;
    WidgetProjeto* p = nullptr;
    ControladorProjeto* c = nullptr;
};
