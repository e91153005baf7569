#include "scene/cena.h"

#include "app/mensagens.h"
#include "scene/cameracena.h"
#include "scene/painelogreqt.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <OgreOverlaySystem.h>
#include <QCoreApplication>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("Cena", texto); }
}

Cena::Cena(const Ogre::String& nome, Ogre::uint16 /*tipoCena: only the generic type exists*/, SistemaOgre* sistema)
    : nome(nome), sistema(sistema)
{
    gerenciador = sistema->Root()->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, nome);
    gerenciador->addRenderQueueListener(sistema->SistemaOverlay());
}

Cena::~Cena()
{
    qDeleteAll(cameras);
    cameras.clear();
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr()) {
        gerenciador->removeRenderQueueListener(sistema->SistemaOverlay());
        root->destroySceneManager(gerenciador);
    }
}

CameraCena* Cena::CriarCamera(const Ogre::String& nomePainel, const Ogre::String& nomeCamera, bool padrao)
{
    PainelOgreQt* painel = sistema->Painel(nomePainel);
    if (!painel)
        return nullptr;
    auto* camera = new CameraCena(nomeCamera, this, painel->JanelaRender());
    cameras.append(camera);
    if (padrao)
        cameraPadrao = camera;
    return camera;
}

CameraCena* Cena::CameraDefault()
{
    if (!cameraPadrao)
        Mensagens::Critico(tr("Erro de ponteiro nulo"), tr("Não existe uma camera Default. Será retornado NULL"));
    return cameraPadrao;
}

CameraCena* Cena::CameraPorNome(const Ogre::String& nome)
{
    for (CameraCena* c : cameras)
        if (c->Nome() == nome)
            return c;
    Mensagens::Critico(tr("Erro de nome"),
                       tr("Não existe uma camera com o nome ") + TextoQt(nome) + tr(". Será retornado NULL"));
    return nullptr;
}
