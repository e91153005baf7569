// Writes the program's meshes in OGRE's XML mesh format; the build converts
// them to binary .mesh files with OgreXMLConverter.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds triangle meshes in memory from boxes, cylinders and an arrow, and writes them as OGRE XML
// text into the folder given on the command line. The shape functions fill a Malha, whose
// triangles refer to vertices by position in its list, and Anexar merges one Malha into another by
// shifting those positions. EscreverXml then turns a Malha into a file, optionally turning its
// axes and binding its vertices to bones. Skinned meshes also need a list with one bone number per
// vertex, which must be filled before the mesh is written, plus a skeleton file whose bone ids
// match those numbers.
const double kPi = 3.14159265358979323846;

struct V3 { double x, y, z; };
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
// A zero vector comes back unchanged, which avoids a division by zero.
V3 Normalizar(V3 a)
{
    double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return l > 0 ? a * (1.0 / l) : a;
}

struct Vertice { V3 p, n; double u, v; };

struct Malha {
    std::vector<Vertice> vertices;
    std::vector<int> indices;

    // Normalises the normal, so callers may pass any length. The returned position is what
    // Triangulo expects, and it stays valid because vertices are only ever appended.
    int Adicionar(V3 p, V3 n, double u = 0, double v = 0)
    {
        vertices.push_back({p, Normalizar(n), u, v});
        return int(vertices.size()) - 1;
    }
    // The order of the corners decides which side is the front: they go counter-clockwise as seen
    // from outside the solid.
    void Triangulo(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

// Shaft and head of an arrow pointing along +Z from the origin, length 1.
Malha Seta()
{
    // Corners are repeated for the side, the caps and the cone, since a vertex holds one normal
    // and sharing it would round off the edges. A segment adds 13 vertices and 5 triangles, so 20
    // segments give 260 and 100.
    Malha m;
    const int seg = 20;
    // The head takes the last quarter of the length, from z = 0.75 to the tip at 1.0.
    const double rHaste = 0.035, rCabeca = 0.09, zHaste = 0.75, zPonta = 1.0;
    for (int i = 0; i < seg; ++i) {
        // Neighbouring segments meet because the end angle of one is computed like the start angle
        // of the next; the last one ends at a full turn.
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
        // The corner at the larger angle comes first, so the cap faces -Z; swapping the two would
        // turn it inwards.
        m.Triangulo(c, b1, b0);
        // head base ring
        int hc = m.Adicionar({0, 0, zHaste}, {0, 0, -1});
        int h0 = m.Adicionar(d0 * rCabeca + V3{0, 0, zHaste}, {0, 0, -1});
        int h1 = m.Adicionar(d1 * rCabeca + V3{0, 0, zHaste}, {0, 0, -1});
        m.Triangulo(hc, h1, h0);
        // head cone; the normal leans forward by the cone's slope
        double inclinacao = rCabeca / (zPonta - zHaste);
        // With radius 0.09 over a height of 0.25 the slope is 0.36, so at angle 0 the normal is
        // (1, 0, 0.36) before Adicionar normalises it.
        V3 n0 = d0 + V3{0, 0, inclinacao}, n1 = d1 + V3{0, 0, inclinacao};
        int k0 = m.Adicionar(d0 * rCabeca + V3{0, 0, zHaste}, n0);
        int k1 = m.Adicionar(d1 * rCabeca + V3{0, 0, zHaste}, n1);
        // The tip is repeated per segment with the mean of the two side normals, because one
        // shared tip could not follow the shading around the cone.
        int kp = m.Adicionar({0, 0, zPonta}, (n0 + n1) * 0.5);
        m.Triangulo(k0, k1, kp);
    }
    return m;
}

// Maps the +Z arrow to the wanted axis (0 = X, 1 = Y, 2 = Z); a cyclic swap of
// the axes keeps the handedness, so the faces stay outward.
V3 ParaEixo(V3 a, int eixo)
{
    // The arrow's direction (0, 0, 1) becomes (1, 0, 0) here and (0, 1, 0) in the next case.
    // Values other than 0 and 1 leave the vector as it is.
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
        // Picks a direction in the plane of the face: X for the top and bottom, Y for the others.
        // It must not be parallel to the normal, or the cross product below would be zero.
        V3 u = std::fabs(n.y) > 0.5 ? V3{1, 0, 0} : V3{0, 1, 0};
        // This is n x u, which makes u x v equal n again. For n = +X, u is +Y and v is +Z, and Y x
        // Z = X, so the winding below faces outwards on all six faces.
        V3 v{n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x};
        V3 c = n * 0.5;
        // Four own vertices per face keep the normals flat and let the texture cover the whole
        // face, 24 vertices in total. Texture v runs downwards, so the -v edge gets 1.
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

// When given, `ossos` must hold one bone number per vertex, in vertex order. The skeleton writers
// do not turn their axes, so a skinned mesh has to be written with eixo 2 to stay aligned with its
// bones.
bool EscreverXml(const std::string& caminho, const Malha& m, const std::string& material, int eixo = 2,
                 const std::vector<int>* ossos = nullptr, const std::string& esqueleto = "")
{
    std::ofstream f(caminho);
    if (!f)
        return false;
    // Indices are declared as 16-bit, so a mesh must not exceed 65536 vertices.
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
        // Position and normal go through the same axis change, otherwise the lighting would no
        // longer match the shape.
        V3 p = ParaEixo(v.p, eixo), n = ParaEixo(v.n, eixo);
        f << "     <vertex><position x=\"" << p.x << "\" y=\"" << p.y << "\" z=\"" << p.z
          << "\"/><normal x=\"" << n.x << "\" y=\"" << n.y << "\" z=\"" << n.z
          << "\"/><texcoord u=\"" << v.u << "\" v=\"" << v.v << "\"/></vertex>\n";
    }
    f << "    </vertexbuffer>\n   </geometry>\n";
    if (ossos) {
        f << "   <boneassignments>\n";
        // Weight 1 on a single bone makes the vertices follow it rigidly, without blending.
        for (size_t i = 0; i < ossos->size(); ++i)
            f << "    <vertexboneassignment vertexindex=\"" << i << "\" boneindex=\"" << (*ossos)[i]
              << "\" weight=\"1\"/>\n";
        f << "   </boneassignments>\n";
    }
    f << "  </submesh>\n </submeshes>\n";
    if (!esqueleto.empty())
        f << " <skeletonlink name=\"" << esqueleto << "\"/>\n";
    f << "</mesh>\n";
    // A stream error stays set, so one test at the end also reports a failure of an earlier write.
    return bool(f);
}

// A figure with a base (bone "Base") and an arm above it (bone "Braco") that the
// animation "Acenar" raises from 0 to 90 degrees over two seconds.
Malha Boneco(std::vector<int>& ossos)
{
    Malha m;
    auto caixa = [&](V3 escala, V3 deslocamento, int osso) {
        const Malha c = Caixa();
        // Taken before the new vertices go in: the copied indices count from 0 and must be shifted
        // by what the mesh already holds.
        const int base = int(m.vertices.size());
        for (const Vertice& v : c.vertices) {
            // The normals are copied as they are, since uneven scaling does not tilt the
            // axis-aligned normals of a box.
            m.vertices.push_back({V3{v.p.x * escala.x, v.p.y * escala.y, v.p.z * escala.z} + deslocamento, v.n, v.u, v.v});
            ossos.push_back(osso);
        }
        for (int i : c.indices)
            m.indices.push_back(base + i);
    };
    // Half the height as offset puts the feet at y = 0 and the top at y = 1.
    caixa({0.6, 1.0, 0.6}, {0, 0.5, 0}, 0);
    // Two units tall and centred at y = 2, the arm spans y = 1 to 3. Its foot sits at the position
    // of bone 1, so it turns about its lower end.
    caixa({0.25, 2.0, 0.25}, {0, 2.0, 0}, 1);
    return m;
}

// Bone ids 0 and 1 must agree with the numbers Boneco stores per vertex. If the file cannot be
// opened the writes do nothing and the final test returns false.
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
    // Radians, one key per second at 0, 45 and 90 degrees. A positive turn about +Z swings the
    // upright arm towards -X.
    const double angulos[] = {0.0, kPi / 4, kPi / 2};
    for (int k = 0; k < 3; ++k)
        f << "      <keyframe time=\"" << k << "\"><translate x=\"0\" y=\"0\" z=\"0\"/><rotate angle=\""
          << angulos[k] << "\"><axis x=\"0\" y=\"0\" z=\"1\"/></rotate></keyframe>\n";
    f << "     </keyframes>\n    </track>\n   </tracks>\n  </animation>\n </animations>\n</skeleton>\n";
    return bool(f);
}

// ---- the centrifugal pump of the demo lesson

// A cylinder of radius r and length c along Y, centred on the origin, capped.
Malha Cilindro(double r, double c, int seg = 32)
{
    Malha m;
    for (int i = 0; i < seg; ++i) {
        const double a0 = 2 * kPi * i / seg, a1 = 2 * kPi * (i + 1) / seg;
        // Here the angle runs from X towards Z, clockwise as seen from +Y. That is why the side
        // triangles below list their corners in the opposite order to those of Seta.
        const V3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        const V3 baixo{0, -c / 2, 0}, cima{0, c / 2, 0};
        const int p0 = m.Adicionar(d0 * r + baixo, d0), p1 = m.Adicionar(d1 * r + baixo, d1);
        const int p2 = m.Adicionar(d1 * r + cima, d1), p3 = m.Adicionar(d0 * r + cima, d0);
        m.Triangulo(p0, p2, p1);
        m.Triangulo(p0, p3, p2);
        const int tc = m.Adicionar(cima, {0, 1, 0}), t0 = m.Adicionar(d0 * r + cima, {0, 1, 0}),
                  t1 = m.Adicionar(d1 * r + cima, {0, 1, 0});
        m.Triangulo(tc, t1, t0);
        const int bc = m.Adicionar(baixo, {0, -1, 0}), b0 = m.Adicionar(d0 * r + baixo, {0, -1, 0}),
                  b1 = m.Adicionar(d1 * r + baixo, {0, -1, 0});
        m.Triangulo(bc, b0, b1);
    }
    return m;
}

// Appends `b` to `a`, each vertex scaled, turned to lie along an axis (0 X, 1 Y, 2 Z:
// the Y of `b` becomes that axis) and moved.
void Anexar(Malha& a, const Malha& b, V3 escala, int eixo, V3 deslocamento, std::vector<int>* ossos = nullptr,
            int osso = 0)
{
    // Both turns are pure rotations with no mirroring, so the winding survives. For axis 0, (0, 1,
    // 0) becomes (1, 0, 0) and +X becomes -Y.
    auto girar = [eixo](V3 v) -> V3 {
        if (eixo == 0) return {v.y, -v.x, v.z};
        if (eixo == 2) return {v.x, -v.z, v.y};
        return v;
    };
    // `a` and `b` must be different objects, because appending to `a` can move its vertices in
    // memory while `b` is being read.
    const int base = int(a.vertices.size());
    for (const Vertice& v : b.vertices) {
        // Scaling comes before turning, so `escala` is given in the frame of `b`: {1.1, 0.9, 1.1}
        // on a unit cylinder means radius 1.1 and length 0.9, whichever axis it ends up along.
        const V3 p{v.p.x * escala.x, v.p.y * escala.y, v.p.z * escala.z};
        // Normals divide by the scale to stay perpendicular to a stretched surface: (1, 1, 0)
        // under a scale of {2, 1, 1} becomes (0.5, 1, 0). No component of the scale may be zero.
        const V3 n{v.n.x / escala.x, v.n.y / escala.y, v.n.z / escala.z};
        a.vertices.push_back({girar(p) + deslocamento, Normalizar(girar(n)), v.u, v.v});
        // Keeps the bone list in step with the vertices; leaving it out for one part of a skinned
        // mesh would shift the bones of later parts.
        if (ossos)
            ossos->push_back(osso);
    }
    for (int i : b.indices)
        a.indices.push_back(base + i);
}

// The nested pairs read as mesh, scale, axis, offset, in the order Anexar takes them.
Malha Juntas(std::initializer_list<std::pair<Malha, std::pair<V3, std::pair<int, V3>>>> partes)
{
    Malha m;
    for (const auto& [malha, t] : partes)
        Anexar(m, malha, t.first, t.second.first, t.second.second);
    return m;
}

// The name becomes the file name in main. Both pointers are not owned and must outlive the part,
// as string literals do.
struct Peca {
    const char* nome;
    const char* material;
    Malha malha;
};

// Every part in its own frame: the lesson places them. Sizes in metres, the shaft along X.
std::vector<Peca> Bomba()
{
    // The cylinder has radius 1 and length 1, so a scale on it reads directly as radius, length,
    // radius. The helper below builds one at its real size instead, used with scale 1.
    const Malha caixa = Caixa(), cil = Cilindro(1, 1);
    auto c = [&](double r, double comprimento) { return Cilindro(r, comprimento); };
    std::vector<Peca> p;
    // Offsets stack the boxes: the plate spans y = 0 to 0.3, and the blocks, 0.5 and 0.6 high with
    // centres at 0.55 and 0.6, both start at 0.3.
    p.push_back({"BOMBA_Base", "Bomba/Base",
                 Juntas({{caixa, {{7, 0.3, 2.2}, {1, {0, 0.15, 0}}}},
                         {caixa, {{1.2, 0.5, 1.4}, {1, {-1.6, 0.55, 0}}}},
                         {caixa, {{1.0, 0.6, 1.2}, {1, {1.6, 0.6, 0}}}}})});
    // The volute: a drum around the shaft, seen through.
    p.push_back({"BOMBA_Carcaca", "Bomba/Carcaca", Juntas({{cil, {{1.1, 0.9, 1.1}, {0, {0, 0, 0}}}}})});
    // The impeller: a hub and six vanes, turning about X.
    {
        Malha rotor = Juntas({{cil, {{0.25, 0.5, 0.25}, {0, {0, 0, 0}}}}});
        for (int i = 0; i < 6; ++i) {
            // Steps of 60 degrees in the YZ plane: the first vane is centred at (0, 0.5, 0), the
            // second at about (0, 0.25, 0.43).
            const double a = 2 * kPi * i / 6;
            Anexar(rotor, caixa, {0.35, 0.75, 0.1}, 1, V3{0, std::cos(a) * 0.5, std::sin(a) * 0.5});
        }
        p.push_back({"BOMBA_Rotor", "Bomba/Rotor", rotor});
    }
    // The drum ends at x = 1.1, where the shaft stub, 0.6 long and centred at 1.4, begins; the box
    // rests on top at y = 0.75.
    p.push_back({"BOMBA_Motor", "Bomba/Motor",
                 Juntas({{cil, {{0.75, 2.2, 0.75}, {0, {0, 0, 0}}}},
                         {c(0.12, 0.6), {{1, 1, 1}, {0, {1.4, 0, 0}}}},
                         {caixa, {{0.5, 0.2, 0.5}, {1, {0, 0.85, 0}}}}})});
    p.push_back({"BOMBA_Acoplamento", "Bomba/Acoplamento",
                 Juntas({{cil, {{0.35, 0.5, 0.35}, {0, {0, 0, 0}}}}, {caixa, {{0.55, 0.12, 0.12}, {1, {0, 0.32, 0}}}}})});
    p.push_back({"BOMBA_TuboSuccao", "Bomba/Tubo", Juntas({{cil, {{0.3, 3.0, 0.3}, {0, {0, 0, 0}}}}})});
    p.push_back({"BOMBA_TuboRecalque", "Bomba/Tubo", Juntas({{cil, {{0.25, 2.6, 0.25}, {1, {0, 0, 0}}}}})});
    // The stem spans y = 0.2 to 0.9, so its lower end is hidden inside the body of radius 0.45.
    p.push_back({"BOMBA_ValvulaSuccao", "Bomba/Valvula",
                 Juntas({{cil, {{0.45, 0.6, 0.45}, {0, {0, 0, 0}}}}, {c(0.06, 0.7), {{1, 1, 1}, {1, {0, 0.55, 0}}}}})});
    p.push_back({"BOMBA_ValvulaRecalque", "Bomba/Valvula",
                 Juntas({{cil, {{0.4, 0.55, 0.4}, {1, {0, 0, 0}}}}, {c(0.06, 0.7), {{1, 1, 1}, {2, {0, 0, 0.5}}}}})});
    // Handwheels: a rim and two spokes, turning about their own Y.
    for (const char* nome : {"BOMBA_VolanteSuccao", "BOMBA_VolanteRecalque"}) {
        // Declared inside the loop so that the second wheel starts empty; Anexar only adds.
        Malha volante;
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * kPi * i / 12;
            Anexar(volante, caixa, {0.09, 0.09, 0.2}, 1, V3{std::cos(a) * 0.38, 0, std::sin(a) * 0.38});
        }
        // The spoke reaches 0.4 from the centre and ends inside the rim blocks, which span 0.335
        // to 0.425 there.
        Anexar(volante, caixa, {0.8, 0.06, 0.06}, 1, {0, 0, 0});
        Anexar(volante, caixa, {0.06, 0.06, 0.8}, 1, {0, 0, 0});
        p.push_back({nome, "Bomba/Volante", volante});
    }
    p.push_back({"BOMBA_Bujao", "Bomba/Bujao",
                 Juntas({{c(0.14, 0.2), {{1, 1, 1}, {1, {0, 0, 0}}}}, {caixa, {{0.32, 0.08, 0.32}, {1, {0, 0.12, 0}}}}})});
    // The dial is 0.12 thick along Z, so its front face lies at z = 0.06, just behind the needle
    // of Ponteiro if both share an origin.
    p.push_back({"BOMBA_Manometro", "Bomba/Manometro",
                 Juntas({{cil, {{0.4, 0.12, 0.4}, {2, {0, 0, 0}}}}, {c(0.05, 0.5), {{1, 1, 1}, {1, {0, -0.45, 0}}}}})});
    return p;
}

// The gauge needle, on a skeleton: "Subir" turns it from rest to full scale in
// three seconds, "Cair" from full scale back to the working pressure.
Malha Ponteiro(std::vector<int>& ossos)
{
    Malha m;
    // Raised by half its length so that it turns about its lower end at the origin. It follows
    // bone 1, the animated one, while the hub below stays on bone 0.
    Anexar(m, Caixa(), {0.04, 0.3, 0.02}, 1, {0, 0.15, 0.08}, &ossos, 1);
    Anexar(m, Cilindro(0.05, 0.04), {1, 1, 1}, 2, {0, 0, 0.08}, &ossos, 0);
    return m;
}

bool EscreverEsqueletoPonteiro(const std::string& caminho)
{
    std::ofstream f(caminho);
    f << "<skeleton>\n <bones>\n"
         "  <bone id=\"0\" name=\"Eixo\"><position x=\"0\" y=\"0\" z=\"0\"/>"
         "<rotation angle=\"0\"><axis x=\"0\" y=\"0\" z=\"1\"/></rotation></bone>\n"
         "  <bone id=\"1\" name=\"Agulha\"><position x=\"0\" y=\"0\" z=\"0\"/>"
         "<rotation angle=\"0\"><axis x=\"0\" y=\"0\" z=\"1\"/></rotation></bone>\n"
         " </bones>\n <bonehierarchy><boneparent bone=\"Agulha\" parent=\"Eixo\"/></bonehierarchy>\n <animations>\n";
    // Four evenly spaced keys split the sweep. From 135 to -135 degrees they fall at 135, 45, -45
    // and -135; a single step of 270 degrees would be interpolated the short way round, through
    // the bottom of the dial.
    auto animacao = [&](const char* nome, double de, double ate) {
        f << "  <animation name=\"" << nome << "\" length=\"3\">\n   <tracks>\n    <track bone=\"Agulha\">\n     <keyframes>\n";
        for (int k = 0; k <= 3; ++k)
            f << "      <keyframe time=\"" << k << "\"><translate x=\"0\" y=\"0\" z=\"0\"/><rotate angle=\""
              << de + (ate - de) * k / 3 << "\"><axis x=\"0\" y=\"0\" z=\"1\"/></rotate></keyframe>\n";
        f << "     </keyframes>\n    </track>\n   </tracks>\n  </animation>\n";
    };
    // Angles measured clockwise from the top of the dial (negative about +Z).
    animacao("Subir", kPi * 0.75, -kPi * 0.75);
    // Starts at the angle where "Subir" ends, so playing them in sequence gives no jump. It stops
    // 36 degrees past the top, about 63% of the scale.
    animacao("Cair", -kPi * 0.75, -kPi * 0.2);
    f << " </animations>\n</skeleton>\n";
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
    // The chain stops at the first failure and no later file is written. The folder must already
    // exist, since opening a file does not create it.
    bool ok = EscreverXml(dir + "/SetaX.mesh.xml", seta, "SetaX", 0)
           && EscreverXml(dir + "/SetaY.mesh.xml", seta, "SetaY", 1)
           && EscreverXml(dir + "/SetaZ.mesh.xml", seta, "SetaZ", 2)
           && EscreverXml(dir + "/CaixaGrupo.mesh.xml", Caixa(), "CaixaGrupo");
    std::vector<int> ossos;
    // Fills `ossos`, so it has to run before the list is passed on below.
    const Malha boneco = Boneco(ossos);
    // The mesh refers to the skeleton by its converted name, without the .xml ending of the file
    // written here.
    ok = ok && EscreverXml(dir + "/Boneco.mesh.xml", boneco, "Boneco", 2, &ossos, "Boneco.skeleton")
            && EscreverEsqueleto(dir + "/Boneco.skeleton.xml");
    for (const Peca& peca : Bomba())
        ok = ok && EscreverXml(dir + "/" + peca.nome + ".mesh.xml", peca.malha, peca.material);
    // A fresh list, because Ponteiro appends: reusing `ossos` would put the 48 entries of the
    // figure ahead of the needle's own.
    std::vector<int> ossosPonteiro;
    const Malha ponteiro = Ponteiro(ossosPonteiro);
    ok = ok && EscreverXml(dir + "/BOMBA_Ponteiro.mesh.xml", ponteiro, "Bomba/Ponteiro", 2, &ossosPonteiro,
                           "BOMBA_Ponteiro.skeleton")
            && EscreverEsqueletoPonteiro(dir + "/BOMBA_Ponteiro.skeleton.xml");
    if (!ok) {
        // Exit code 1 means a failed write, 2 a missing argument, so the build can tell them
        // apart.
        std::fprintf(stderr, "falha ao escrever as malhas em %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
