#pragma once

#include "app/acoesjanela.h"

// The main window's actions: member, object name, text, shortcut, icon, initial state, tool tip.
struct DefinicaoAcao {
    MembroAcao membro;
    const char* nome;
    const char* texto;
    const char* atalho;
    const char* icone;
    bool marcavel;
    bool marcada;
    bool desabilitada;
    const char* dica;
};

extern const DefinicaoAcao kTabelaAcoes[];
extern const int kNumeroAcoes;
