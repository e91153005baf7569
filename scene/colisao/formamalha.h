#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix4.h>
#include <OgrePrerequisites.h>
#include <OgreVector.h>
#include <cstdint>
#include <vector>

// The triangles of a mesh in model space with a bounding-volume hierarchy, built
// once per mesh and shared by every collision object that uses it.
class FormaMalha {
public:
    // Triangles as vertex positions and three indices each. Without `hierarquia` only
    // the bounding box is made, and rays test every triangle inside it: cheaper for a
    // shape that meets a single ray.
    FormaMalha(std::vector<Ogre::Vector3> vertices, std::vector<uint32_t> indices, bool hierarquia = true);
    // The mesh's bind pose (every sub-mesh, shared or own vertex data).
    static FormaMalha DaMalha(const Ogre::Mesh& malha);

    size_t NumeroTriangulos() const { return indices.size() / 3; }
    bool TemHierarquia() const { return !nos.empty() || indices.empty(); }
    const Ogre::AxisAlignedBox& Caixa() const { return caixa; }

    // Nearest hit of the ray origin + t * direcao with 0 <= t <= tMaximo; false when none.
    bool Raio(const Ogre::Vector3& origem, const Ogre::Vector3& direcao, float tMaximo, float& t) const;
    // The same by testing every triangle (for comparison).
    bool RaioForcaBruta(const Ogre::Vector3& origem, const Ogre::Vector3& direcao, float tMaximo, float& t) const;

private:
    struct No {
        float minimo[3], maximo[3];
        uint32_t primeiro;  // leaf: first triangle (in `ordem`); inner: index of the right child
        uint32_t quantidade;  // leaf: triangle count; inner: 0 (left child follows)
    };

    void Construir(bool hierarquia);
    uint32_t ConstruirNo(uint32_t inicio, uint32_t fim, std::vector<Ogre::Vector3>& centros);
    bool Triangulo(uint32_t tri, const Ogre::Vector3& o, const Ogre::Vector3& d, float& t) const;

    std::vector<Ogre::Vector3> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> ordem;
    std::vector<No> nos;
    Ogre::AxisAlignedBox caixa;
};

// The bind pose of a skeleton-animated mesh with each vertex's bone weights, read
// once; posing it gives the triangles as they are shown.
class MalhaComOssos {
public:
    struct Peso {
        unsigned short osso;
        float peso;
    };
    // `pesos[v]`: the weights of vertex v (none: the vertex does not move).
    MalhaComOssos(std::vector<Ogre::Vector3> vertices, std::vector<uint32_t> indices,
                  std::vector<std::vector<Peso>> pesos);
    static MalhaComOssos DaMalha(const Ogre::Mesh& malha);

    // Linear blend skinning, as the engine draws it: each vertex is the weighted sum of
    // its bones' transforms (`ossos`, from the bind pose to the current one) applied to it.
    FormaMalha Posar(const std::vector<Ogre::Affine3>& ossos, bool hierarquia = true) const;

private:
    std::vector<Ogre::Vector3> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> primeiroPeso;  // per vertex, where its weights start; one more at the end
    std::vector<Peso> pesos;
};
