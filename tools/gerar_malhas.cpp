// Writes the program's meshes in OGRE's XML mesh format; the build converts
// them to binary .mesh files with OgreXMLConverter.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

struct V3 { double x, y, z; };
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
V3 Normalizar(V3 a)
{
    double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return l > 0 ? a * (1.0 / l) : a;
}

struct Vertice { V3 p, n; double u, v; };

struct Malha {
    std::vector<Vertice> vertices;
    std::vector<int> indices;

    int Adicionar(V3 p, V3 n, double u = 0, double v = 0)
    {
        vertices.push_back({p, Normalizar(n), u, v});
        return int(vertices.size()) - 1;
    }
    void Triangulo(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

// Shaft and head of an arrow pointing along +Z from the origin, length 1.
Malha Seta()
{
    Malha m;
    const int seg = 20;
    const double rHaste = 0.035, rCabeca = 0.09, zHaste = 0.75, zPonta = 1.0;
    for (int i = 0; i < seg; ++i) {
        double a0 = 2 * kPi * i / seg, a1 = 2 * kPi * (i + 1) / seg;
        V3 d0{std::cos(a0), std::sin(a0), 0}, d1{std::cos(a1), std::sin(a1), 0};
        // shaft side
        int p0 = m.Adicionar(d0 * rHaste, d0), p1 = m.Adicionar(d1 * rHaste, d1);
        int p2 = m.Adicionar(d1 * rHaste + V3{0, 0, zHaste}, d1);
        int p3 = m.Adicionar(d0 * rHaste + V3{0, 0, zHaste}, d0);
        m.Triangulo(p0, p1, p2);
        m.Triangulo(p0, p2, p3);
        // shaft bottom cap
        int c = m.Adicionar({0, 0, 0}, {0, 0, -1});
        int b0 = m.Adicionar(d0 * rHaste, {0, 0, -1}), b1 = m.Adicionar(d1 * rHaste, {0, 0, -1});
        m.Triangulo(c, b1, b0);
        // head base ring
        int hc = m.Adicionar({0, 0, zHaste}, {0, 0, -1});
        int h0 = m.Adicionar(d0 * rCabeca + V3{0, 0, zHaste}, {0, 0, -1});
        int h1 = m.Adicionar(d1 * rCabeca + V3{0, 0, zHaste}, {0, 0, -1});
        m.Triangulo(hc, h1, h0);
        // head cone; the normal leans forward by the cone's slope
        double inclinacao = rCabeca / (zPonta - zHaste);
        V3 n0 = d0 + V3{0, 0, inclinacao}, n1 = d1 + V3{0, 0, inclinacao};
        int k0 = m.Adicionar(d0 * rCabeca + V3{0, 0, zHaste}, n0);
        int k1 = m.Adicionar(d1 * rCabeca + V3{0, 0, zHaste}, n1);
        int kp = m.Adicionar({0, 0, zPonta}, (n0 + n1) * 0.5);
        m.Triangulo(k0, k1, kp);
    }
    return m;
}

// Maps the +Z arrow to the wanted axis (0 = X, 1 = Y, 2 = Z); a cyclic swap of
// the axes keeps the handedness, so the faces stay outward.
V3 ParaEixo(V3 a, int eixo)
{
    if (eixo == 0) return {a.z, a.x, a.y};
    if (eixo == 1) return {a.y, a.z, a.x};
    return a;
}

// A unit cube centred on the origin, one quad per face.
Malha Caixa()
{
    Malha m;
    const V3 normais[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const V3& n : normais) {
        V3 u = std::fabs(n.y) > 0.5 ? V3{1, 0, 0} : V3{0, 1, 0};
        V3 v{n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x};
        V3 c = n * 0.5;
        int a = m.Adicionar(c - u * 0.5 - v * 0.5, n, 0, 1);
        int b = m.Adicionar(c + u * 0.5 - v * 0.5, n, 1, 1);
        int d = m.Adicionar(c + u * 0.5 + v * 0.5, n, 1, 0);
        int e = m.Adicionar(c - u * 0.5 + v * 0.5, n, 0, 0);
        // counter-clockwise seen from outside
        m.Triangulo(a, b, d);
        m.Triangulo(a, d, e);
    }
    return m;
}

bool EscreverXml(const std::string& caminho, const Malha& m, const std::string& material, int eixo = 2,
                 const std::vector<int>* ossos = nullptr, const std::string& esqueleto = "")
{
    std::ofstream f(caminho);
    if (!f)
        return false;
    f << "<mesh>\n <submeshes>\n  <submesh material=\"" << material
      << "\" usesharedvertices=\"false\" use32bitindexes=\"false\" operationtype=\"triangle_list\">\n";
    f << "   <faces count=\"" << m.indices.size() / 3 << "\">\n";
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        f << "    <face v1=\"" << m.indices[i] << "\" v2=\"" << m.indices[i + 1] << "\" v3=\""
          << m.indices[i + 2] << "\"/>\n";
    }
    f << "   </faces>\n   <geometry vertexcount=\"" << m.vertices.size() << "\">\n";
    f << "    <vertexbuffer positions=\"true\" normals=\"true\" texture_coords=\"1\" texture_coord_dimensions_0=\"2\">\n";
    for (const Vertice& v : m.vertices) {
        V3 p = ParaEixo(v.p, eixo), n = ParaEixo(v.n, eixo);
        f << "     <vertex><position x=\"" << p.x << "\" y=\"" << p.y << "\" z=\"" << p.z
          << "\"/><normal x=\"" << n.x << "\" y=\"" << n.y << "\" z=\"" << n.z
          << "\"/><texcoord u=\"" << v.u << "\" v=\"" << v.v << "\"/></vertex>\n";
    }
    f << "    </vertexbuffer>\n   </geometry>\n";
    if (ossos) {
        f << "   <boneassignments>\n";
        for (size_t i = 0; i < ossos->size(); ++i)
            f << "    <vertexboneassignment vertexindex=\"" << i << "\" boneindex=\"" << (*ossos)[i]
              << "\" weight=\"1\"/>\n";
        f << "   </boneassignments>\n";
    }
    f << "  </submesh>\n </submeshes>\n";
    if (!esqueleto.empty())
        f << " <skeletonlink name=\"" << esqueleto << "\"/>\n";
    f << "</mesh>\n";
    return bool(f);
}

// A figure with a base (bone "Base") and an arm above it (bone "Braco") that the
// animation "Acenar" raises from 0 to 90 degrees over two seconds.
Malha Boneco(std::vector<int>& ossos)
{
    Malha m;
    auto caixa = [&](V3 escala, V3 deslocamento, int osso) {
        const Malha c = Caixa();
        const int base = int(m.vertices.size());
        for (const Vertice& v : c.vertices) {
            m.vertices.push_back({V3{v.p.x * escala.x, v.p.y * escala.y, v.p.z * escala.z} + deslocamento, v.n, v.u, v.v});
            ossos.push_back(osso);
        }
        for (int i : c.indices)
            m.indices.push_back(base + i);
    };
    caixa({0.6, 1.0, 0.6}, {0, 0.5, 0}, 0);
    caixa({0.25, 2.0, 0.25}, {0, 2.0, 0}, 1);
    return m;
}

bool EscreverEsqueleto(const std::string& caminho)
{
    std::ofstream f(caminho);
    f << "<skeleton>\n <bones>\n"
         "  <bone id=\"0\" name=\"Base\"><position x=\"0\" y=\"0\" z=\"0\"/>"
         "<rotation angle=\"0\"><axis x=\"1\" y=\"0\" z=\"0\"/></rotation></bone>\n"
         "  <bone id=\"1\" name=\"Braco\"><position x=\"0\" y=\"1\" z=\"0\"/>"
         "<rotation angle=\"0\"><axis x=\"1\" y=\"0\" z=\"0\"/></rotation></bone>\n"
         " </bones>\n <bonehierarchy><boneparent bone=\"Braco\" parent=\"Base\"/></bonehierarchy>\n"
         " <animations>\n  <animation name=\"Acenar\" length=\"2\">\n   <tracks>\n    <track bone=\"Braco\">\n"
         "     <keyframes>\n";
    const double angulos[] = {0.0, kPi / 4, kPi / 2};
    for (int k = 0; k < 3; ++k)
        f << "      <keyframe time=\"" << k << "\"><translate x=\"0\" y=\"0\" z=\"0\"/><rotate angle=\""
          << angulos[k] << "\"><axis x=\"0\" y=\"0\" z=\"1\"/></rotate></keyframe>\n";
    f << "     </keyframes>\n    </track>\n   </tracks>\n  </animation>\n </animations>\n</skeleton>\n";
    return bool(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <pasta>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const Malha seta = Seta();
    bool ok = EscreverXml(dir + "/SetaX.mesh.xml", seta, "SetaX", 0)
           && EscreverXml(dir + "/SetaY.mesh.xml", seta, "SetaY", 1)
           && EscreverXml(dir + "/SetaZ.mesh.xml", seta, "SetaZ", 2)
           && EscreverXml(dir + "/CaixaGrupo.mesh.xml", Caixa(), "CaixaGrupo");
    std::vector<int> ossos;
    const Malha boneco = Boneco(ossos);
    ok = ok && EscreverXml(dir + "/Boneco.mesh.xml", boneco, "Boneco", 2, &ossos, "Boneco.skeleton")
            && EscreverEsqueleto(dir + "/Boneco.skeleton.xml");
    if (!ok) {
        std::fprintf(stderr, "falha ao escrever as malhas em %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
