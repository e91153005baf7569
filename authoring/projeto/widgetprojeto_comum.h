/*
 * Small inline helpers that build and label step-list entries, name a picture position, read a
 * number out of a property string and reverse a keyframe list. They hold no state; an entry is
 * created blank by ItemPasso and gets its text from RotularItem.
 */
#pragma once

// What the project panel's files share: 8-bit text, the step list's entries, project objects.

#include "playback/objetoslicao.h"
#include "project/arquivoprojeto.h"
#include "project/propriedades.h"
#include "project/texto8.h"
#include "scene/objetocena.h"

#include <QIcon>
#include <QListWidgetItem>
#include <QString>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <set>
#include <algorithm>
#include <string>
#include <vector>

namespace projeto_comum {
inline const std::string& S = Propriedades::kSeparadorPecas;


// setFlags replaces the default flags, so an entry can't be edited, dragged or ticked. It belongs
// to no list yet: the caller owns it until inserting it.
inline QListWidgetItem* ItemPasso(const QIcon& icone)
{
    auto* item = new QListWidgetItem(icone, QString());
    item->setTextAlignment(Qt::AlignHCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// Index 0 with "Base" shows "1-Base". The number is stored as text, so entries whose position
// shifts must be labelled again.
inline void RotularItem(QListWidgetItem* item, int indice, const QString& texto)
{
    item->setText(QString::number(indice + 1) + QLatin1Char('-') + texto);
    item->setToolTip(texto);
}

inline std::string PalavraPosicao(int tipo)
{
    switch (tipo) {
    case 2: return "CENTRO";
    case 3: return "DIREITA_CIMA";
    case 4: return "ESQUERDA_BAIXO";
    case 5: return "DIREITA_BAIXO";
    default: return "ESQUERDA_CIMA";
    }
}

inline double Tempo(const std::string& props, const char* chave) { return Propriedades::LerReal(Propriedades::ObterValor(props, chave)); }

// The pieces of a keyframe list, reversed and joined again.
inline std::string Invertida(const std::string& lista)
{
    std::vector<std::string> pecas = Propriedades::Dividir(lista, "*");
    std::reverse(pecas.begin(), pecas.end());
    std::string r;
    for (size_t i = 0; i < pecas.size(); ++i)
        r += (i ? "**" : "") + pecas[i];
    return r;
}
} // namespace projeto_comum
