/*
 * Lends each test the authoring window's scene, camera, render panel and pivot, with panel
 * rendering switched off while the test runs. SetUp fetches the pointers and sets a known camera
 * pose, and TearDown clears what the test left behind and sets the pose and mouse mode again. Tela
 * projects a world point into the view, and Pixel and Escolher build on it to aim the mouse or a
 * pick. A derived fixture with its own TearDown has to call this one at its end, while the
 * pointers are still in use.
 */
#pragma once

// The authoring window's scene, emptied after each test, with helpers to place
// boxes and to aim at world points.
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"
#include "tests/app/dialogos_teste.h"
#include "tests/app/janela_teste.h"

#include <Ogre.h>
#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QTest>
#include <gtest/gtest.h>

class CenaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        cena = Janela()->CenaAtual();
        camera = Janela()->CameraPadrao();
        painel = Janela()->Painel();
        pivo = cena->Pivo();
        ASSERT_NE(pivo, nullptr);
        painel->DefinirRenderizacaoAtiva(false);
        camera->PosicionarCamera(Ogre::Vector3(0, 0, 50), Ogre::Vector3::ZERO);
    }
    void TearDown() override
    {
        EXPECT_EQ(DescartarRespostasPendentes(), 0) << "a dialog the test answered never opened";
        pivo->IniciarArraste("");
        pivo->LimparSelecao(true, true);
        for (int tipo : {2, 4, 5})
            cena->RemoverObjetosDoTipo(tipo);
        camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
        painel->DefinirModoMouse(1);
        painel->DefinirRenderizacaoAtiva(true);
    }
    ObjetoCena* Caixa(const std::string& nome, const Ogre::Vector3& posicao, Ogre::Real lado = 4)
    {
        ObjetoCena* o = cena->AdicionarMesh(nome, "CaixaGrupo.mesh", "", "", posicao);
        o->DefinirEscala(Ogre::Vector3(lado));
        return o;
    }
    // Normalised view position of a world point.
    QPointF Tela(const Ogre::Vector3& mundo) const
    {
        Ogre::Camera* c = camera->Camera();
        // Ogre's Matrix4 times Vector3 divides by w, so p lies between -1 and 1 for points inside
        // the view.
        const Ogre::Vector3 p = c->getProjectionMatrix() * (c->getViewMatrix() * mundo);
        // Y is flipped because it grows upwards in p and downwards on the panel: p = (0, 0.5)
        // becomes (0.5, 0.25).
        return QPointF((p.x + 1) / 2, (1 - p.y) / 2);
    }
    // The render panel's pixel of a world point.
    QPoint Pixel(const Ogre::Vector3& mundo) const
    {
        const QPointF t = Tela(mundo);
        return QPoint(int(t.x() * painel->width()), int(t.y() * painel->height()));
    }
    // A left-button drag over the render panel, in four moves.
    void Arrastar(const QPoint& de, const QPoint& ate)
    {
        QTest::mousePress(painel, Qt::LeftButton, Qt::NoModifier, de);
        for (int passo = 1; passo <= 4; ++passo) {
            // The last move lands exactly on the end point before the release: from x = 10 to 50
            // the moves go to 20, 30, 40 and 50.
            const QPointF p = QPointF(de) + (QPointF(ate) - QPointF(de)) * (passo / 4.0);
            // A move is caused by no button, so the left one appears only among those held down.
            QMouseEvent m(QEvent::MouseMove, p, painel->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(painel, &m);
        }
        QTest::mouseRelease(painel, Qt::LeftButton, Qt::NoModifier, ate);
    }
    ObjetoCena* Escolher(const Ogre::Vector3& mundo)
    {
        const QPointF t = Tela(mundo);
        return cena->Pick(Ogre::Real(t.x()), Ogre::Real(t.y()), 10000, "Camera_1", false);
    }

    Cena* cena = nullptr;
    CameraCena* camera = nullptr;
    PainelOgreQt* painel = nullptr;
    PivoManipulacao* pivo = nullptr;
};
