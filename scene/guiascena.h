#pragma once

#include <OgrePrerequisites.h>

// Visibility bit of what only guides the author in the view (the ground grid and the
// axes): pictures of the view, step thumbnails and videos leave it out.
inline constexpr Ogre::uint32 kVisibilidadeGuias = 0x40000000;

// A ground grid on the y = 0 plane with the axes at the origin (x red, y green, z blue),
// so that parts placed in an empty scene have a reference.
class GuiasCena {
public:
    explicit GuiasCena(Ogre::SceneManager* gerenciador);
    ~GuiasCena();
    GuiasCena(const GuiasCena&) = delete;
    GuiasCena& operator=(const GuiasCena&) = delete;

    void Mostrar(bool visivel);
    bool Visivel() const;

    // Spacing of the grid's lines and how far it reaches from the origin, in scene units.
    static constexpr float kPasso = 10.0f;
    static constexpr int kLinhas = 20;

private:
    Ogre::SceneManager* gerenciador;
    Ogre::SceneNode* no = nullptr;
    Ogre::ManualObject* linhas = nullptr;
};
