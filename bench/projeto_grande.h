/*
 * Generates a project in memory and keeps it in matching forms: live scene and step list,
 * description, and written bytes. The constructor adds each object to the scene and to the
 * description together, then fills the steps with markers aimed at those objects. Only then does
 * ArquivoProjeto describe the steps and write the bytes, so each form depends on the one before.
 * Everything is computed from the indices, with no random values, so runs measure the same input.
 */
#pragma once

// A generated project of the size the benchmarks measure: 500 objects (every tenth a
// group holding the next nine) and 200 steps of 30 markers, as a model and as file bytes.
#include "project/arquivoprojeto.h"
#include "project/listapassos.h"
#include "project/propriedades.h"
#include "tests/project/cena_falsa.h"

#include <QByteArray>
#include <string>
#include <vector>

// Stands between the fields of a marker's text, where "&&" parts a field's name from its value and
// "**" parts the items of a list.
inline const std::string S = "\xA8\xA8";
inline constexpr int kObjetos = 500, kPassos = 200, kMarcadoresPorPasso = 30;

// `invalidos`: names a parser refuses ("Peça 12"), renamed with every reference on opening.
inline std::string Nome(int i, bool invalidos = false)
{
    // The literal is split after \xE7 because a hex escape takes every hex digit that follows, and
    // the "a" would become part of it.
    return (invalidos ? "Pe\xE7" "a " : "Peca_") + std::to_string(i);
}

// 500 objects (every tenth a group holding the next nine), 200 steps of 30 markers.
struct ProjetoGrande {
    CenaFalsa cena;
    // Declared after cena, whose address it takes: members are built in this order and destroyed
    // in reverse.
    ListaPassos lista{&cena};
    DescricaoProjeto descricao;
    std::vector<std::string> nomesPassos;
    QByteArray bytes;

    explicit ProjetoGrande(int kObjetos = ::kObjetos, bool invalidos = false, int kPassos = ::kPassos)
    {
        // Hides the global function so that every name made below carries the same `invalidos`; a
        // mix would leave references to objects that do not exist.
        auto Nome = [invalidos](int i) { return ::Nome(i, invalidos); };
        for (int i = 0; i < kObjetos; ++i) {
            const bool grupo = i % 10 == 0;
            // Rounds down to the group's index: 37 gives 30. Groups have no parent, and since i
            // ascends, a group is in the scene before its children.
            const std::string pai = grupo ? "" : Nome(i - i % 10);
            grupo ? cena.Grupo(Nome(i), pai) : cena.Objeto(Nome(i), pai);
            DescricaoObjeto o;
            o.nome = Nome(i);
            o.tipo = grupo ? "GRUPO" : "MESH";
            o.mesh = grupo ? "" : "peca" + std::to_string(i % 37) + ".mesh";
            o.descricao = "Peca numero " + std::to_string(i) + " do conjunto";
            o.pai = pai;
            descricao.objetos.push_back(o);
        }
        for (int p = 0; p < kPassos; ++p) {
            lista.InserirPasso(p, 10 + p % 7, p % 3 == 0 ? TransicaoCondicional : TransicaoNormal);
            nomesPassos.push_back("Passo " + std::to_string(p + 1));
            MarcadoresPasso& m = lista.ObterPasso(p)->Marcadores();
            for (int k = 0; k < kMarcadoresPorPasso; ++k) {
                // The factor 13 spreads the markers: step 2, marker 5 aims at (14 + 65) % 500 =
                // 79. Within a step the offsets reach 13 * 29 = 377, below 500, so no object is
                // aimed at twice.
                const std::string alvo = Nome((p * 7 + k * 13) % kObjetos);
                // Runs from 0 to 4 in halves; marker 16 gives 3.5.
                const std::string t = Propriedades::TextoReal(0.5f * float(k % 9));
                // Thirty markers over six cases give five of each: 20 animations and 10 initial
                // states in a step.
                switch (k % 6) {
                case 0:
                    m.AdicionarAnimacao(alvo, "TRANSLACAO_OBJETO&&0 0 0**1 2.5 3**4 5 6" + S +
                                                  "TEMPO_TRANSLACAO_OBJETO&&0**" + t + "**8", Posicao);
                    break;
                case 1:
                    m.AdicionarAnimacao(alvo, "TIPO_ROTACAO&&TEMPO" + S + "EIXO_ROTACAO&&0 1 0" + S +
                                                  "EIXO2_ROTACAO&&0 0 0" + S + "SENTIDO_ROTACAO&&true" + S +
                                                  "DELAY_ROTACAO&&" + t + S + "VELOCIDADE_INICIAL_ROTACAO&&10" +
                                                  S + "VELOCIDADE_FINAL_ROTACAO&&10" + S + "TEMPO_ROTACAO&&3" +
                                                  S + "GRAU_ROTACAO&&90" + S + "LOCAL_ROTACAO&&false", Rotacao);
                    break;
                case 2:
                    m.AdicionarAnimacao(alvo, "DELAY_CONTORNO&&" + t + S + "VISIBILIDADE_CONTORNO&&true" + S +
                                                  "COR_CONTORNO&&CONTORNO_VERDE" + S + "EXCLUSIVO_GUIADO&&false",
                                        Contorno);
                    break;
                case 3:
                    m.AdicionarEstadoInicial(alvo, "POSICAO_OBJETO&&1.5 -2 3.25", Posicao);
                    break;
                case 4:
                    m.AdicionarEstadoInicial(alvo, "ORIENTACAO_OBJETO&&0.707107 0 0.707107 0", Rotacao);
                    break;
                default:
                    m.AdicionarAnimacao(alvo, "DELAY_TRANSPARENCIA&&" + t + S + "TEMPO_TRANSPARENCIA&&2" + S +
                                                  "VALOR_DESEJADO_TRANSPARENCIA&&0.5", Transparencia);
                }
            }
            // The same test that made the transition conditional above. Step 3 gets objects 3 and
            // 4; the remainder keeps the index valid when there are more steps than objects.
            if (p % 3 == 0)
                lista.ObterTransicao(p)->TextoParaObjetos(Nome(p % kObjetos) + "**" + Nome((p + 1) % kObjetos));
        }
        descricao.nome = "grande";
        ArquivoProjeto::DescreverPassos(lista, nomesPassos, descricao);
        ArquivoProjeto::TransformacoesDoPrimeiroPasso(lista, descricao);
        bytes = ArquivoProjeto::Escrever(descricao);
        // Only the bytes change; the description can still be written as readable XML.
        if (invalidos)
            bytes = ComMarcasDosNomes(bytes);
    }

    // As older files have them: each object's element named after the object, which
    // makes the file unreadable until the names are mended.
    QByteArray ComMarcasDosNomes(const QByteArray& escrito) const
    {
        QByteArray r;
        // The longest name here, with 1999, takes 10 bytes in UTF-8, so its two tags grow from 17
        // to 25 bytes, within the 16 extra reserved.
        r.reserve(escrito.size() + qsizetype(descricao.objetos.size()) * 16);
        qsizetype de = 0;
        for (const DescricaoObjeto& o : descricao.objetos) {
            // Names are held as Latin-1 but spliced into UTF-8 bytes, where the ç takes two.
            const QByteArray nome = QString::fromLatin1(o.nome.c_str()).toUtf8();
            // Searching from the end of the last element pairs the tags with the objects in order,
            // so the writer must keep the order of descricao.objetos.
            const qsizetype a = escrito.indexOf("<OBJETO>", de);
            const qsizetype b = escrito.indexOf("</OBJETO>", a);
            if (a < 0 || b < 0)
                break;
            // 8 and 9 are the lengths of the opening and closing OBJETO tags, which are dropped
            // while the content between them is kept.
            r += escrito.mid(de, a - de) + "<" + nome + ">" + escrito.mid(a + 8, b - a - 8) + "</" + nome + ">";
            de = b + 9;
        }
        // Copies what follows the last replaced element, or all that remains if the loop stopped
        // early.
        r += escrito.mid(de);
        return r;
    }
};

