#pragma once

#include <OgrePrerequisites.h>
#include <QList>

class SistemaOgre;
class CameraCena;

// One 3D scene: its engine scene manager and its camera rigs.
class Cena {
public:
    Cena(const Ogre::String& nome, Ogre::uint16 tipoCena, SistemaOgre* sistema);
    ~Cena();
    Cena(const Cena&) = delete;
    Cena& operator=(const Cena&) = delete;

    const Ogre::String& Nome() const { return nome; }
    SistemaOgre* Sistema() const { return sistema; }
    Ogre::SceneManager* GerenciadorCena() const { return gerenciador; }

    CameraCena* CriarCamera(const Ogre::String& nomePainel, const Ogre::String& nomeCamera, bool padrao);
    CameraCena* CameraDefault();
    CameraCena* CameraPorNome(const Ogre::String& nome);
    const QList<CameraCena*>& Cameras() const { return cameras; }

private:
    Ogre::String nome;
    SistemaOgre* sistema;
    Ogre::SceneManager* gerenciador = nullptr;
    QList<CameraCena*> cameras;
    CameraCena* cameraPadrao = nullptr;
};
