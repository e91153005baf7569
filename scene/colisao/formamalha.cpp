/*
 * Turns engine meshes into plain triangle lists and finds the nearest ray hit on them. Vertices
 * and indices are copied out of the hardware buffers, optionally with bone weights, so that later
 * work needs no buffer locks. A skinned mesh is posed into a fresh shape on each call, while a
 * rigid one goes straight to a shape. Construction computes the bounding box and, if asked, a tree
 * of boxes over a permutation of the triangles. Ray queries use that tree when it exists and
 * otherwise test the whole box, then every triangle.
 */
#include "scene/colisao/formamalha.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Largest number of triangles a node keeps without being split.
constexpr uint32_t kFolha = 4;

// Appends the positions of a vertex range; `posar(i, p)` may move vertex i (local index).
template <typename Posar>
void LerVertices(const Ogre::VertexData* dados, std::vector<Ogre::Vector3>& saida, Posar posar)
{
    const Ogre::VertexElement* elemento = dados->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (!elemento)
        return;
    Ogre::HardwareVertexBufferSharedPtr buffer = dados->vertexBufferBinding->getBuffer(elemento->getSource());
    Ogre::HardwareBufferLockGuard trava(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // Local index 0 is the vertex at vertexStart, which keeps the positions in step with the
    // indices and bone assignments of the same vertex data.
    const auto* base = static_cast<const unsigned char*>(trava.pData) + dados->vertexStart * buffer->getVertexSize();
    for (size_t i = 0; i < dados->vertexCount; ++i) {
        float* p = nullptr;
        elemento->baseVertexPointerToElement(const_cast<unsigned char*>(base + i * buffer->getVertexSize()), &p);
        saida.push_back(posar(i, Ogre::Vector3(p[0], p[1], p[2])));
    }
}

void LerIndices(const Ogre::IndexData* dados, uint32_t deslocamento, std::vector<uint32_t>& saida)
{
    if (!dados || !dados->indexBuffer || dados->indexCount == 0)
        return;
    Ogre::HardwareIndexBufferSharedPtr buffer = dados->indexBuffer;
    Ogre::HardwareBufferLockGuard trava(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    const bool largos = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    for (size_t i = 0; i < dados->indexCount; ++i) {
        const size_t k = dados->indexStart + i;
        const uint32_t v = largos ? static_cast<const uint32_t*>(trava.pData)[k]
                                  : static_cast<const uint16_t*>(trava.pData)[k];
        // The offset moves indices local to one vertex block into the joined list: with 100
        // vertices already stored, local index 5 becomes 105.
        saida.push_back(v + deslocamento);
    }
}
} // namespace

FormaMalha::FormaMalha(std::vector<Ogre::Vector3> v, std::vector<uint32_t> i, bool hierarquia)
    : vertices(std::move(v)), indices(std::move(i))
{
    // Drop a trailing partial triangle and any index out of range.
    indices.resize(indices.size() / 3 * 3);
    // An index past the end is redirected to vertex 0 rather than removed, so the other triangles
    // keep their grouping in threes. With no vertices even 0 would be invalid, hence the clearing
    // below.
    for (uint32_t& k : indices)
        if (k >= vertices.size())
            k = 0;
    if (vertices.empty())
        indices.clear();
    Construir(hierarquia);
}

namespace {
// Every triangle-list sub-mesh, shared or own vertex data; `visitar(atribuicoes, i)` is
// told of each vertex read, with the bone assignments of its vertex data.
template <typename Visitar>
void Reunir(const Ogre::Mesh& malha, std::vector<Ogre::Vector3>& vertices, std::vector<uint32_t>& indices,
            Visitar visitar)
{
    // Shared vertices must be read first: they then start at position 0 of the joined list, and
    // sub-meshes that use them need no index offset.
    if (malha.sharedVertexData)
        LerVertices(malha.sharedVertexData, vertices, [&](size_t i, const Ogre::Vector3& p) {
            visitar(malha.getBoneAssignments(), i);
            return p;
        });
    for (unsigned s = 0; s < malha.getNumSubMeshes(); ++s) {
        const Ogre::SubMesh* sub = malha.getSubMesh(s);
        if (sub->operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST)
            continue;
        if (sub->useSharedVertices) {
            LerIndices(sub->indexData, 0, indices);
        } else if (sub->vertexData) {
            // Taken before this sub-mesh's vertices are appended, since its indices count from its
            // own first vertex.
            const uint32_t base = uint32_t(vertices.size());
            LerVertices(sub->vertexData, vertices, [&](size_t i, const Ogre::Vector3& p) {
                visitar(sub->getBoneAssignments(), i);
                return p;
            });
            LerIndices(sub->indexData, base, indices);
        }
    }
}
} // namespace

FormaMalha FormaMalha::DaMalha(const Ogre::Mesh& malha)
{
    std::vector<Ogre::Vector3> vertices;
    std::vector<uint32_t> indices;
    Reunir(malha, vertices, indices, [](const Ogre::Mesh::VertexBoneAssignmentList&, size_t) {});
    return FormaMalha(std::move(vertices), std::move(indices));
}

MalhaComOssos::MalhaComOssos(std::vector<Ogre::Vector3> v, std::vector<uint32_t> i, std::vector<std::vector<Peso>> p)
    : vertices(std::move(v)), indices(std::move(i))
{
    // Flattens the per-vertex lists into one array with start offsets. Weight counts 2, 0, 1 give
    // offsets 0, 2, 2, 3, so vertex 1 has an empty range. The extra final offset lets the last
    // vertex find its end like the others.
    primeiroPeso.reserve(vertices.size() + 1);
    for (size_t k = 0; k < vertices.size(); ++k) {
        primeiroPeso.push_back(uint32_t(pesos.size()));
        if (k < p.size())
            pesos.insert(pesos.end(), p[k].begin(), p[k].end());
    }
    primeiroPeso.push_back(uint32_t(pesos.size()));
}

MalhaComOssos MalhaComOssos::DaMalha(const Ogre::Mesh& malha)
{
    std::vector<Ogre::Vector3> vertices;
    std::vector<uint32_t> indices;
    std::vector<std::vector<Peso>> pesos;
    // The visitor runs once per stored vertex, in storage order, so entry v of the weights belongs
    // to vertex v. Assignments are keyed by the index local to their own vertex data, not by the
    // joined index.
    Reunir(malha, vertices, indices, [&](const Ogre::Mesh::VertexBoneAssignmentList& atribuicoes, size_t i) {
        std::vector<Peso> deste;
        const auto [inicio, fim] = atribuicoes.equal_range(i);
        for (auto it = inicio; it != fim; ++it)
            deste.push_back({it->second.boneIndex, it->second.weight});
        pesos.push_back(std::move(deste));
    });
    return MalhaComOssos(std::move(vertices), std::move(indices), std::move(pesos));
}

FormaMalha MalhaComOssos::Posar(const std::vector<Ogre::Affine3>& ossos, bool hierarquia) const
{
    std::vector<Ogre::Vector3> posados(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v) {
        const uint32_t inicio = primeiroPeso[v], fim = primeiroPeso[v + 1];
        // A vertex without weights keeps its bind position; the weighted sum would otherwise
        // collapse it to the origin.
        if (inicio == fim) {
            posados[v] = vertices[v];
            continue;
        }
        Ogre::Vector3 p = Ogre::Vector3::ZERO;
        for (uint32_t k = inicio; k < fim; ++k)
            if (pesos[k].osso < ossos.size())
                p += (ossos[pesos[k].osso] * vertices[v]) * pesos[k].peso;
        posados[v] = p;
    }
    return FormaMalha(std::move(posados), indices, hierarquia);
}

void FormaMalha::Construir(bool hierarquia)
{
    const uint32_t n = uint32_t(NumeroTriangulos());
    ordem.resize(n);
    std::vector<Ogre::Vector3> centros(n);
    // The box grows only from vertices that triangles use, and stays null when there are none.
    caixa.setNull();
    for (uint32_t t = 0; t < n; ++t) {
        ordem[t] = t;
        const Ogre::Vector3& a = vertices[indices[3 * t]];
        const Ogre::Vector3& b = vertices[indices[3 * t + 1]];
        const Ogre::Vector3& c = vertices[indices[3 * t + 2]];
        centros[t] = (a + b + c) / 3.0f;
        caixa.merge(a);
        caixa.merge(b);
        caixa.merge(c);
    }
    // An empty node list is what tells the ray query that no hierarchy was built.
    nos.clear();
    if (n > 0 && hierarquia) {
        nos.reserve(2 * n / kFolha + 2);
        ConstruirNo(0, n, centros);
    }
}

// Builds the node for ordem[inicio, fim) and its subtree, returning the node's index. Nodes are
// stored parent first, then the whole left subtree, then the right one, so the left child sits at
// the parent's index plus one and only the right index needs storing.
uint32_t FormaMalha::ConstruirNo(uint32_t inicio, uint32_t fim, std::vector<Ogre::Vector3>& centros)
{
    const uint32_t indice = uint32_t(nos.size());
    nos.push_back({});
    float mn[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float mx[3] = {-mn[0], -mn[1], -mn[2]};
    // Bounds of the centres are kept apart from the box bounds: they choose the split axis, while
    // the box must enclose whole triangles.
    float cmn[3] = {mn[0], mn[1], mn[2]}, cmx[3] = {mx[0], mx[1], mx[2]};
    for (uint32_t k = inicio; k < fim; ++k) {
        const uint32_t t = ordem[k];
        for (int v = 0; v < 3; ++v) {
            const Ogre::Vector3& p = vertices[indices[3 * t + uint32_t(v)]];
            for (int e = 0; e < 3; ++e) {
                mn[e] = std::min(mn[e], p[e]);
                mx[e] = std::max(mx[e], p[e]);
            }
        }
        for (int e = 0; e < 3; ++e) {
            cmn[e] = std::min(cmn[e], centros[t][e]);
            cmx[e] = std::max(cmx[e], centros[t][e]);
        }
    }
    No& no = nos[indice];
    for (int e = 0; e < 3; ++e) {
        no.minimo[e] = mn[e];
        no.maximo[e] = mx[e];
    }
    if (fim - inicio <= kFolha) {
        no.primeiro = inicio;
        no.quantidade = fim - inicio;
        return indice;
    }
    // Split at the median of the triangle centres along the widest axis.
    int eixo = 0;
    for (int e = 1; e < 3; ++e)
        if (cmx[e] - cmn[e] > cmx[eixo] - cmn[eixo])
            eixo = e;
    // Splitting by count keeps both halves non-empty even if all centres coincide: five triangles
    // become two and three.
    const uint32_t meio = inicio + (fim - inicio) / 2;
    // Only the permutation is rearranged, and only as far as the split needs; vertices, indices
    // and centres keep their original triangle numbers.
    std::nth_element(ordem.begin() + inicio, ordem.begin() + meio, ordem.begin() + fim,
                     [&](uint32_t a, uint32_t b) { return centros[a][eixo] < centros[b][eixo]; });
    ConstruirNo(inicio, meio, centros);
    const uint32_t direita = ConstruirNo(meio, fim, centros);
    // Indexed again instead of reusing the reference above, because the recursive calls append
    // nodes and may reallocate the vector.
    nos[indice].primeiro = direita;
    nos[indice].quantidade = 0;
    return indice;
}

// Writes t only for a hit, in multiples of the length of d. It can be negative for a triangle
// behind the origin, so callers check the range themselves.
bool FormaMalha::Triangulo(uint32_t tri, const Ogre::Vector3& o, const Ogre::Vector3& d, float& t) const
{
    // Moller-Trumbore, both faces.
    const Ogre::Vector3& a = vertices[indices[3 * tri]];
    const Ogre::Vector3 e1 = vertices[indices[3 * tri + 1]] - a;
    const Ogre::Vector3 e2 = vertices[indices[3 * tri + 2]] - a;
    const Ogre::Vector3 p = d.crossProduct(e2);
    const float det = e1.dotProduct(p);
    // A determinant near zero means that the ray runs parallel to the plane or that the triangle
    // has no area, as when two of its indices are equal.
    if (std::fabs(det) < 1e-12f)
        return false;
    const float inv = 1.0f / det;
    const Ogre::Vector3 s = o - a;
    const float u = s.dotProduct(p) * inv;
    if (u < 0.0f || u > 1.0f)
        return false;
    const Ogre::Vector3 q = s.crossProduct(e1);
    const float v = d.dotProduct(q) * inv;
    if (v < 0.0f || u + v > 1.0f)
        return false;
    t = e2.dotProduct(q) * inv;
    return true;
}

namespace {
// Slab test; returns the entry distance or +inf when missed.
inline float EntradaCaixa(const float* mn, const float* mx, const Ogre::Vector3& o, const Ogre::Vector3& inv,
                          float tMaximo)
{
    // Starting the interval at 0 makes an origin inside the box enter at distance 0 and rejects
    // boxes wholly behind the ray.
    float t0 = 0.0f, t1 = tMaximo;
    for (int e = 0; e < 3; ++e) {
        float a = (mn[e] - o[e]) * inv[e];
        float b = (mx[e] - o[e]) * inv[e];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1)
            return std::numeric_limits<float>::infinity();
    }
    return t0;
}
} // namespace

bool FormaMalha::Raio(const Ogre::Vector3& o, const Ogre::Vector3& d, float tMaximo, float& t) const
{
    // A zero component gives an infinite inverse, which the slab test relies on. For a box
    // spanning x from 1 to 2 and d.x = 0, an origin at x = 1.5 yields minus to plus infinity and
    // no limit, while x = 0 yields plus infinity twice and a miss.
    const Ogre::Vector3 inv(1.0f / d.x, 1.0f / d.y, 1.0f / d.z);
    if (nos.empty()) {
        // Must come before the box is read, because a shape without triangles has a null box with
        // no corners to return.
        if (indices.empty())
            return false;
        const float mn[3] = {caixa.getMinimum().x, caixa.getMinimum().y, caixa.getMinimum().z};
        const float mx[3] = {caixa.getMaximum().x, caixa.getMaximum().y, caixa.getMaximum().z};
        if (EntradaCaixa(mn, mx, o, inv, tMaximo) == std::numeric_limits<float>::infinity())
            return false;
        return RaioForcaBruta(o, d, tMaximo, t);
    }
    // Shrinks with each accepted hit, so later box tests also discard subtrees that start beyond
    // the nearest hit so far.
    float melhor = tMaximo;
    bool achou = false;
    // Halving a 32-bit triangle count reaches leaf size in about 30 levels, and each level leaves
    // at most one sibling waiting, so 64 entries cover the depth.
    uint32_t pilha[64];
    int topo = 0;
    if (EntradaCaixa(nos[0].minimo, nos[0].maximo, o, inv, melhor) == std::numeric_limits<float>::infinity())
        return false;
    pilha[topo++] = 0;
    while (topo > 0) {
        const No& no = nos[pilha[--topo]];
        if (no.quantidade > 0) {
            for (uint32_t k = no.primeiro; k < no.primeiro + no.quantidade; ++k) {
                float ti;
                // Leaf ranges refer to the permutation, so ordem turns the position into a real
                // triangle number.
                if (Triangulo(ordem[k], o, d, ti) && ti >= 0.0f && ti <= melhor) {
                    melhor = ti;
                    achou = true;
                }
            }
            continue;
        }
        // The left child's index is not stored; it comes from this node's position in the vector.
        const uint32_t esquerda = uint32_t(&no - nos.data()) + 1, direita = no.primeiro;
        const float te = EntradaCaixa(nos[esquerda].minimo, nos[esquerda].maximo, o, inv, melhor);
        const float td = EntradaCaixa(nos[direita].minimo, nos[direita].maximo, o, inv, melhor);
        const bool ve = te != std::numeric_limits<float>::infinity(), vd = td != std::numeric_limits<float>::infinity();
        // Nearer child last on the stack, so it is visited first.
        if (ve && vd && topo + 2 <= 64) {
            pilha[topo++] = te < td ? direita : esquerda;
            pilha[topo++] = te < td ? esquerda : direita;
        } else if (ve && topo < 64) {
            pilha[topo++] = esquerda;
        } else if (vd && topo < 64) {
            pilha[topo++] = direita;
        }
    }
    if (achou)
        t = melhor;
    return achou;
}

// Uses neither box nor permutation, and like the tree search leaves t untouched when nothing is
// hit.
bool FormaMalha::RaioForcaBruta(const Ogre::Vector3& o, const Ogre::Vector3& d, float tMaximo, float& t) const
{
    float melhor = tMaximo;
    bool achou = false;
    for (uint32_t tri = 0; tri < NumeroTriangulos(); ++tri) {
        float ti;
        if (Triangulo(tri, o, d, ti) && ti >= 0.0f && ti <= melhor) {
            melhor = ti;
            achou = true;
        }
    }
    if (achou)
        t = melhor;
    return achou;
}
