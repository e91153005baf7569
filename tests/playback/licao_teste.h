#pragma once

// A lesson built on the playback controller alone (without the project panel) in
// the authoring window's scene, played with fixed frames.
#include "playback/controladorprojeto.h"
#include "playback/painelpopup.h"
#include "playback/sessaoaluno.h"
#include "project/passo.h"
#include "tests/scene/cena_teste.h"
#include "tests/scene/quadros_teste.h"

inline const std::string S = "\xA8\xA8";

struct PainelFalso : PainelReproducao {
    int mostrados = 0, fins = 0;
    double tempo = -1;
    void MostrarPassoAtual() override { ++mostrados; }
    void FimDoUltimoPasso() override { ++fins; }
    void DefinirTempoAtual(double t) override { tempo = t; }
};

class LicaoTeste : public CenaTeste {
protected:
    void SetUp() override
    {
        CenaTeste::SetUp();
        c = Janela()->Controlador();
        ASSERT_NE(c, nullptr);
        // These lessons are built on the controller alone, without the project panel.
        Janela()->Projeto()->LimparProjeto();
        c->DefinirPainel(&painel);
    }
    void TearDown() override
    {
        c->Parar(false);
        c->DefinirPainel(Janela()->Sessao());
        RecomecarProjeto();
        camera->PosicionarCamera(Ogre::Vector3(0, 0, 50), Ogre::Vector3::ZERO);
        Janela()->Popup()->EsconderPopupOgre();
        Janela()->Popup()->EsconderPopupQt();
        CenaTeste::TearDown();
    }
    MarcadoresPasso& Passo(double duracao, int transicao = TransicaoNormal)
    {
        return c->Documento().InserirPasso(c->Documento().NumeroPassos(), duracao, transicao)->Marcadores();
    }
    static Ogre::Vector3 Pos(const ObjetoCena* o) { return o->No()->_getDerivedPosition(); }

    ControladorProjeto* c = nullptr;
    PainelFalso painel;
};

