#pragma once

// The main window's actions: object name, text, shortcut, icon, initial state, tool tip.
struct DefinicaoAcao {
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
