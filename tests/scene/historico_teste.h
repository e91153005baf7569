/*
 * Stands in for the edit history and keeps one entry per call, in call order: "+" and a name when
 * a bracket opens, "-" when it closes, so a test can compare whole sequences.
 */
#pragma once

#include "scene/registroedicao.h"

#include <QStringList>

// Records the edit-history brackets the 3D view opens and closes.
struct HistoricoTeste : RegistroEdicao {
    QStringList chamadas;
    void RegistrarCamera(bool abrir) override { chamadas << (abrir ? "+CAMERA" : "-CAMERA"); }
    void RegistrarSelecao(bool abrir) override { chamadas << (abrir ? "+SELECAO" : "-SELECAO"); }
    void RegistrarTranslacao(bool abrir) override { chamadas << (abrir ? "+TRANSLACAO" : "-TRANSLACAO"); }
    void RegistrarRotacao(bool abrir) override { chamadas << (abrir ? "+ROTACAO" : "-ROTACAO"); }
    void RegistrarEscala(bool abrir) override { chamadas << (abrir ? "+ESCALAMENTO" : "-ESCALAMENTO"); }
};
