// Draws the program's compiled-in images (splash, loading picture, window
// icon, action icons) and the textures of the media folder. Everything is
// painted here, so no third-party artwork is needed.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Side of the square icon canvas in pixels. The motif painters below use literal coordinates on a
// 64 by 64 grid, so changing this value alone would resize tiles and badges but leave the drawings
// at their old size.
const int kIcone = 64;

QColor Tom(const char* hex) { return QColor(QString::fromLatin1(hex)); }

// Paints the tile that most icons sit on. It has to run before the motif because it covers nearly
// the whole canvas, and it leaves its own pen and brush on the painter, so each motif sets its
// own.
void Fundo(QPainter& p, const QColor& cor)
{
    QLinearGradient g(0, 0, 0, kIcone);
    g.setColorAt(0, cor.lighter(135));
    g.setColorAt(1, cor.darker(125));
    p.setPen(QPen(cor.darker(170), 2));
    p.setBrush(g);
    // The tile spans 3 to 61. The 2 pixel outline straddles that edge and reaches 2 and 62, which
    // keeps it inside the 64 pixel canvas.
    p.drawRoundedRect(QRectF(3, 3, kIcone - 6, kIcone - 6), 12, 12);
}

void Glifo(QPainter& p, const QString& texto, int tamanho, QRectF area = QRectF(3, 1, kIcone - 6, kIcone - 6),
           QColor cor = Qt::white)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A pixel size keeps the glyph the same whatever the screen's DPI; a point size would scale
    // with it.
    f.setPixelSize(tamanho);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(area.translated(1.5, 1.5), Qt::AlignCenter, texto);
    p.setPen(cor);
    p.drawText(area, Qt::AlignCenter, texto);
}

// A small round badge in the lower-right corner: "+" adds, "-" removes, and so on.
void Selo(QPainter& p, const QString& texto, const QColor& cor)
{
    // 64 - 27 = 37, so the badge spans 37 to 61 and lines up with the tile's right and bottom
    // edges. It goes over the finished motif, hence after everything else.
    QRectF r(kIcone - 27, kIcone - 27, 24, 24);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(cor);
    p.drawEllipse(r);
    Glifo(p, texto, 18, r.adjusted(0, -1, 0, -1));
}

// Sets only the pen, so the caller still chooses the brush. Round caps and joins keep sharp
// polygon corners from growing spikes.
void Contorno(QPainter& p, qreal largura = 3) { p.setPen(QPen(QColor(30, 30, 30), largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

// Draws three visible faces around `c`, the corner they share; `a` is half the width and half the
// height. With the defaults the cube spans 15 to 45 across and 17 to 47 down. Faces reuse the same
// corner points, so no gaps open between them.
void Cubo(QPainter& p, QPointF c = {30, 32}, qreal a = 15)
{
    QPointF topo[4] = {c + QPointF(0, -a), c + QPointF(a, -a / 2), c, c + QPointF(-a, -a / 2)};
    QPointF esq[4] = {c + QPointF(-a, -a / 2), c, c + QPointF(0, a), c + QPointF(-a, a / 2)};
    QPointF dir[4] = {c, c + QPointF(a, -a / 2), c + QPointF(a, a / 2), c + QPointF(0, a)};
    Contorno(p, 2);
    // The three greys, lightest on top and darkest on the right, are what make the flat polygons
    // read as a solid.
    p.setBrush(QColor(240, 240, 240)); p.drawPolygon(topo, 4);
    p.setBrush(QColor(190, 200, 215)); p.drawPolygon(esq, 4);
    p.setBrush(QColor(140, 155, 180)); p.drawPolygon(dir, 4);
}

// Film camera on the 64 grid. It sets every pen and brush it uses, which lets GerarRecursos reuse
// it on a larger picture just by translating the painter.
void Camera(QPainter& p)
{
    Contorno(p, 2);
    p.setBrush(QColor(50, 50, 60));
    p.drawRoundedRect(QRectF(10, 22, 36, 24), 4, 4);
    // The lens triangle has its tip at x = 46, exactly the right edge of the body, so the two
    // shapes touch.
    QPointF lente[3] = {{46, 34}, {56, 24}, {56, 44}};
    p.drawPolygon(lente, 3);
    p.setBrush(QColor(120, 190, 255));
    p.drawEllipse(QPointF(28, 34), 7, 7);
    p.setBrush(QColor(50, 50, 60));
    p.drawEllipse(QPointF(18, 16), 6, 6);
    p.drawEllipse(QPointF(34, 16), 6, 6);
}

void Disquete(QPainter& p)
{
    Contorno(p, 2);
    p.setBrush(QColor(40, 70, 140));
    // The fifth point cuts the upper right corner, running from (46, 10) to (54, 18). The shutter
    // and label are then painted on top of the body.
    QPointF corpo[5] = {{12, 10}, {46, 10}, {54, 18}, {54, 54}, {12, 54}};
    p.drawPolygon(corpo, 5);
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(19, 10, 24, 15));
    p.setBrush(QColor(40, 70, 140));
    p.drawRect(QRectF(34, 13, 5, 9));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 34, 30, 20));
}

void Pasta(QPainter& p)
{
    Contorno(p, 2);
    p.setBrush(QColor(230, 180, 60));
    QPointF fundo[6] = {{8, 16}, {24, 16}, {28, 21}, {56, 21}, {56, 50}, {8, 50}};
    p.drawPolygon(fundo, 6);
    p.setBrush(QColor(250, 210, 90));
    // The front flap is painted after the back panel and shares its two bottom corners, so the
    // folder looks open but joined at the base.
    QPointF frente[4] = {{8, 50}, {14, 28}, {60, 28}, {56, 50}};
    p.drawPolygon(frente, 4);
}

// With `linhas` false the page stays blank, which the icon carrying a "+" badge uses. The second
// parameter is also why Icones() wraps this function in lambdas: F accepts only functions taking a
// painter alone.
void Documento(QPainter& p, bool linhas = true)
{
    Contorno(p, 2);
    p.setBrush(Qt::white);
    QPointF folha[5] = {{14, 8}, {40, 8}, {50, 18}, {50, 56}, {14, 56}};
    p.drawPolygon(folha, 5);
    p.drawLine(QPointF(40, 8), QPointF(40, 18));
    p.drawLine(QPointF(40, 18), QPointF(50, 18));
    if (linhas) {
        p.setPen(QPen(QColor(90, 110, 150), 2));
        // Gives four text lines, at 26, 32, 38 and 44; the next value, 50, is past the limit.
        for (int y = 26; y <= 48; y += 6)
            p.drawLine(QPointF(20, y), QPointF(44, y));
    }
}

void Impressora(QPainter& p)
{
    Contorno(p, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 8, 28, 18));
    p.setBrush(QColor(80, 85, 95));
    // The body covers the lower end of the sheet above it (24 to 26), and the sheet drawn
    // afterwards covers the body, so paper seems to go in behind and come out in front.
    p.drawRoundedRect(QRectF(8, 24, 48, 20), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 38, 28, 18));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(22, 45, 42, 45);
    p.drawLine(22, 50, 38, 50);
    p.setBrush(QColor(90, 220, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(49, 30), 2.5, 2.5);
}

void Quadro(QPainter& p)
{
    Contorno(p, 2);
    p.setBrush(QColor(150, 205, 255));
    p.drawRect(QRectF(8, 12, 48, 40));
    p.setBrush(QColor(60, 150, 70));
    // The first and last points lie on the frame's bottom corners, so the hills fill the picture
    // to its lower edge.
    QPointF montes[5] = {{8, 52}, {24, 28}, {34, 40}, {42, 32}, {56, 52}};
    p.drawPolygon(montes, 5);
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QPointF(44, 21), 5, 5);
}

void Prancheta(QPainter& p)
{
    Contorno(p, 2);
    p.setBrush(QColor(170, 120, 70));
    p.drawRoundedRect(QRectF(12, 10, 40, 48), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(17, 17, 30, 36));
    p.setBrush(QColor(160, 160, 170));
    p.drawRoundedRect(QRectF(24, 6, 16, 9), 2, 2);
    p.setPen(QPen(QColor(90, 110, 150), 2));
    for (int y = 25; y <= 45; y += 6)
        p.drawLine(QPointF(21, y), QPointF(43, y));
}

void Pegadas(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // One footprint: a sole with a smaller heel 15 units below its centre. The second call is
    // placed higher and to the right to suggest a stride.
    auto pe = [&](qreal x, qreal y) {
        p.drawEllipse(QPointF(x, y), 6, 10);
        p.drawEllipse(QPointF(x, y + 15), 4.5, 5);
    };
    pe(22, 30);
    pe(40, 16);
}

void Energia(QPainter& p)
{
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, counter-clockwise from three o'clock. Starting at 120
    // and sweeping 300 ends at 420, that is 60, which leaves a 60 degree gap centred on the top
    // for the vertical bar.
    p.drawArc(QRectF(14, 16, 36, 36), 120 * 16, 300 * 16);
    p.drawLine(QPointF(32, 10), QPointF(32, 32));
}

void Cilindro(QPainter& p)
{
    Contorno(p, 2);
    p.setBrush(QColor(210, 220, 235));
    p.drawRect(QRectF(14, 16, 36, 32));
    p.setPen(Qt::NoPen);
    // Repaints the body without a pen, from 15 to 49, to wipe out the rectangle's top and bottom
    // outlines. The sides are then redrawn and the two ellipses supply the curved ends.
    p.drawRect(QRectF(15, 15, 34, 34));
    Contorno(p, 2);
    p.drawLine(14, 16, 14, 48);
    p.drawLine(50, 16, 50, 48);
    // This ellipse is centred at height 48 and the lid at 16, the two ends of the side lines, so
    // the outlines meet.
    p.drawEllipse(QRectF(14, 42, 36, 12));
    p.setBrush(QColor(240, 245, 250));
    p.drawEllipse(QRectF(14, 10, 36, 12));
}

void Livro(QPainter& p)
{
    Contorno(p, 2);
    p.setBrush(Qt::white);
    QPointF esq[4] = {{32, 16}, {10, 10}, {10, 50}, {32, 56}};
    QPointF dir[4] = {{32, 16}, {54, 10}, {54, 50}, {32, 56}};
    p.drawPolygon(esq, 4);
    p.drawPolygon(dir, 4);
    p.setPen(QPen(QColor(90, 110, 150), 2));
    // Each pass draws one line per page, mirrored about the spine at x = 32 and sloping down
    // towards it like the page edges.
    for (int k = 0; k < 4; ++k) {
        p.drawLine(QPointF(14, 20 + 8 * k), QPointF(28, 24 + 8 * k));
        p.drawLine(QPointF(36, 24 + 8 * k), QPointF(50, 20 + 8 * k));
    }
}

void Lupa(QPainter& p)
{
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(27, 27), 14, 14);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    // The ring has radius 14 around (27, 27), so its diagonal edge is near (37, 37); the handle
    // starts just beyond it.
    p.drawLine(QPointF(38, 38), QPointF(52, 52));
}

void CaixaTracejada(QPainter& p)
{
    p.setPen(QPen(Qt::white, 3, Qt::DashLine));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(QRectF(12, 12, 36, 36));
    // The smaller cube is centred on (30, 30), the middle of the 12 to 48 box.
    Cubo(p, {30, 30}, 9);
}

void Particulas(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // Positions and radii are parallel arrays, and the loop's count of 8 must match both.
    const QPointF pontos[] = {{20, 40}, {30, 26}, {42, 36}, {24, 16}, {40, 14}, {14, 26}, {34, 46}, {48, 24}};
    const qreal raios[] = {6, 5, 5, 4, 3, 3, 4, 3};
    for (int i = 0; i < 8; ++i) {
        QRadialGradient g(pontos[i], raios[i]);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(255, 230, 120, 0));
        p.setBrush(g);
        // The ellipse is larger than the gradient on purpose: past the gradient's radius the last,
        // fully transparent colour continues, so a dot fades out instead of ending in a hard edge.
        p.drawEllipse(pontos[i], raios[i] * 1.6, raios[i] * 1.6);
    }
}

void Balao(QPainter& p, const QString& texto)
{
    Contorno(p, 2);
    p.setBrush(Qt::white);
    QPainterPath c;
    c.addRoundedRect(QRectF(8, 10, 48, 32), 8, 8);
    QPainterPath ponta;
    ponta.moveTo(18, 40); ponta.lineTo(14, 54); ponta.lineTo(30, 41); ponta.closeSubpath();
    // Uniting the two paths removes the line between balloon and tail. The tail begins at height
    // 40, inside the balloon that ends at 42, because the shapes must overlap to merge.
    p.drawPath(c.united(ponta));
    Glifo(p, texto, 20, QRectF(8, 10, 48, 32), QColor(40, 60, 120));
}

void Janela(QPainter& p, const QString& texto)
{
    Contorno(p, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 12, 48, 40));
    p.setBrush(QColor(40, 80, 160));
    p.drawRect(QRectF(8, 12, 48, 9));
    // The text area starts at 21, where the title bar ends, so the glyphs are centred in the
    // window's body and not in the whole frame.
    Glifo(p, texto, 20, QRectF(8, 21, 48, 31), QColor(40, 60, 120));
}

void Boneco(QPainter& p)
{
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 14), 6, 6);
    p.drawLine(QPointF(32, 20), QPointF(32, 38));
    p.drawPolyline(QPolygonF({{18, 22}, {24, 30}, {32, 26}, {42, 30}, {48, 20}}));
    p.drawPolyline(QPolygonF({{22, 54}, {32, 38}, {40, 46}, {46, 54}}));
    p.setBrush(Qt::white);
    // Discs mark both elbows and the bent knee. They repeat vertices of the polylines above, so
    // moving a limb means moving its disc too.
    for (QPointF j : {QPointF(24, 30), QPointF(42, 30), QPointF(40, 46)})
        p.drawEllipse(j, 2.5, 2.5);
}

// One background colour per group of icons in Icones(). They are namespace constants, which is why
// the lambdas there can read them without capturing.
const QColor kArquivo = Tom("#3b6db3"), kObjeto = Tom("#2f8f6b"), kMarcador = Tom("#d07a1e"),
             kReproducao = Tom("#4b4f9c"), kManip = Tom("#5a6a7a"), kPasso = Tom("#8a4aa0"),
             kFerr = Tom("#3f7f9f"), kAjuda = Tom("#b04060"), kVermelho = Tom("#c62828"),
             kVerde = Tom("#2e9d3a");

// A drawing recipe: `nome` becomes the PNG's base name and `desenho` paints it. Nothing is drawn
// until the recipe is called with a painter.
struct Icone { const char* nome; std::function<void(QPainter&)> desenho; };

// Builds the table of icons from small factories that return painting functions. The table's order
// is the order of the resource list, and since each name becomes a file, two equal names would
// overwrite one another.
std::vector<Icone> Icones()
{
    // The returned lambda captures by value because G's parameters are gone by the time the icon
    // is painted.
    auto G = [](QColor cor, QString g, int t = 38) {
        return [=](QPainter& p) { Fundo(p, cor); Glifo(p, g, t); };
    };
    // Wraps any painter so that the badge comes last, on top. It keeps its own copy of `base`, so
    // one base such as `cubo` serves several icons.
    auto S = [](std::function<void(QPainter&)> base, QString selo, QColor cor) {
        return [=](QPainter& p) { base(p); Selo(p, selo, cor); };
    };
    // Takes a plain function pointer, so it accepts named painters and lambdas without captures,
    // but not the closures made by G or S.
    auto F = [](QColor cor, void (*d)(QPainter&)) {
        return [=](QPainter& p) { Fundo(p, cor); d(p); };
    };
    auto marcador = [G](QString g) { return G(kMarcador, g); };
    auto losango = [](QPainter& p) { Fundo(p, kMarcador); Glifo(p, QStringLiteral("\u25C6"), 36); };
    auto passos = [](QPainter& p) { Fundo(p, kPasso); Glifo(p, QStringLiteral("\u2630"), 34); };
    auto cubo = [](QPainter& p) { Fundo(p, kObjeto); Cubo(p); };
    // The text area is 44 wide instead of 58, moving the glyph's centre from x = 32 to 25 and
    // leaving room for a badge that starts at 37.
    auto tocar = [](QPainter& p) { Fundo(p, kReproducao); Glifo(p, QStringLiteral("\u25B6"), 34, QRectF(3, 1, 44, 58)); };

    return {
        {"icon_kzt_0039", S(cubo, "+", kVerde)},
        {"icon_kzt_0041", S(cubo, "\u2715", kVermelho)},
        {"icon_kzt_0045", S(F(kObjeto, CaixaTracejada), "+", kVerde)},
        {"icon_kzt_0042", S(F(kObjeto, Particulas), "+", kVerde)},
        {"icon_kzt_0006", F(kMarcador, Camera)},
        {"icon_kzt_0005", marcador(QStringLiteral("\u279C"))},
        {"icon_kzt_0007", marcador(QStringLiteral("\u21BB"))},
        {"icon_kzt_0008", marcador(QStringLiteral("\u2922"))},
        {"icon_kzt_0015", marcador(QStringLiteral("\u25D0"))},
        {"icon_kzt_0018", marcador(QStringLiteral("\u25CE"))},
        {"icon_kzt_0009", F(kMarcador, Boneco)},
        {"icon_kzt_0064", marcador(QStringLiteral("\u266A"))},
        {"icon_kzt_0065", [](QPainter& p) { Balao(p, QStringLiteral("\u266B")); }},
        {"icon_kzt_0011", [](QPainter& p) { Fundo(p, kMarcador); Janela(p, QStringLiteral("Aa")); Selo(p, "3D", kPasso); }},
        {"icon_kzt_0013", [](QPainter& p) { Fundo(p, kMarcador); Janela(p, QStringLiteral("Aa")); }},
        {"icon_kzt_0060", S(losango, "\u270E", kArquivo)},
        {"icon_kzt_0004", S(losango, "\u2212", kVermelho)},
        {"icon_kzt_0035", [](QPainter& p) { Fundo(p, kReproducao); Glifo(p, QStringLiteral("\u25B6\u275A\u275A"), 20); }},
        {"icon_kzt_0036", S([](QPainter& p) { Fundo(p, kReproducao); Glifo(p, QStringLiteral("\u25B6\u275A\u275A"), 20); }, "\u2715", kVermelho)},
        {"icon_kzt_0068", S(tocar, "\u25F7", kPasso)},
        {"icon_kzt_0067", [](QPainter& p) { Fundo(p, kReproducao); p.setPen(QPen(Qt::white, 3)); p.setBrush(kVermelho); p.drawEllipse(QPointF(32, 32), 15, 15); }},
        {"icon_kzt_0027", S(passos, "+", kVerde)},
        {"icon_kzt_0028", S(passos, "\u2212", kVermelho)},
        {"icon_kzt_0030", G(kPasso, QStringLiteral("\u2691"))},
        {"icon_kzt_0032", G(kPasso, QStringLiteral("\u21A9"))},
        {"icon_kzt_0029", F(kPasso, Prancheta)},
        {"icon_kzt_0033", G(kPasso, QStringLiteral("\u21C4"))},
        {"icon_kzt_0025", F(kManip, Pegadas)},
        {"icon_kzt_0003", G(kManip, QStringLiteral("\u2725"))},
        {"icon_kzt_0019", G(kManip, QStringLiteral("\u27F3"))},
        {"icon_kzt_0020", G(kManip, QStringLiteral("\u2922"))},
        {"icon_kzt_0021", F(kManip, Lupa)},
        {"icon_kzt_0046", S(F(kArquivo, [](QPainter& p) { Documento(p, false); }), "+", kVerde)},
        {"icon_kzt_0050", F(kArquivo, Pasta)},
        {"icon_kzt_0047", F(kArquivo, Disquete)},
        {"icon_kzt_0048", S(F(kArquivo, Disquete), "\u2026", kPasso)},
        {"icon_kzt_0053", S(G(kArquivo, QStringLiteral("\u2630")), "+", kVerde)},
        {"icon_kzt_0057", F(kVermelho, Energia)},
        {"icon_kzt_0023", F(kFerr, Quadro)},
        {"icon_kzt_0058", F(kFerr, Impressora)},
        {"icon_kzt_0063", G(kFerr, QStringLiteral("\u270E"))},
        {"icon_kzt_0066", F(kFerr, Cilindro)},
        {"icon_kzt_0070", F(kAjuda, [](QPainter& p) { Documento(p); })},
        {"icon_kzt_0069", F(kAjuda, Livro)},
        {"icon_kzt_0071", G(kAjuda, QStringLiteral("?"), 42)},
        {"kzt_desfazer", G(kManip, QStringLiteral("\u21B6"), 40)},
        {"kzt_refazer", G(kManip, QStringLiteral("\u21B7"), 40)},
    };
}

QImage NovaImagem(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill, noise would show wherever an icon
    // paints nothing.
    img.fill(Qt::transparent);
    return img;
}

// The logo: a shaded cube with an orbit, used for the window icon and the splash.
void Logo(QPainter& p, QRectF area)
{
    // Cartaz goes on drawing with the same painter, so the translation and scale must be undone at
    // the end or its texts would be moved and enlarged.
    p.save();
    p.translate(area.topLeft());
    // Maps the 64 unit design onto the area: 128 pixels gives a scale of 2. An area that is not
    // square would stretch the logo.
    p.scale(area.width() / 64.0, area.height() / 64.0);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(32, 28), 34);
    g.setColorAt(0, Tom("#2b5fb0"));
    g.setColorAt(1, Tom("#0f2350"));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 60, 60));
    Cubo(p, {32, 33}, 15);
    p.setPen(QPen(Tom("#ffb23f"), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 22, 48, 20));
    p.restore();
}

// Paints the common poster for the splash and the loading picture. Grid and text boxes derive from
// the image size, while the logo and font sizes are fixed. The background fill covers every pixel,
// so the caller need not clear the image.
void Cartaz(QImage& img, const QString& subtitulo)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, img.width(), img.height());
    g.setColorAt(0, Tom("#0d1b3a"));
    g.setColorAt(1, Tom("#1f4f8f"));
    p.fillRect(img.rect(), g);
    // a perspective floor grid suggests the 3D scene
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // The horizon and the vanishing centre. For the 640 by 360 splash they are about 223 and 320.
    const qreal hz = img.height() * 0.62, cx = img.width() * 0.5;
    for (int i = -12; i <= 12; ++i)
        p.drawLine(QPointF(cx + i * 12, hz), QPointF(cx + i * 90, img.height()));
    // Squaring k makes the rows spread towards the viewer: the first lies 1/49 of the way down and
    // the seventh, 49/49, on the bottom edge.
    for (int k = 1; k < 8; ++k) {
        qreal y = hz + (img.height() - hz) * (k * k) / 49.0;
        p.drawLine(QPointF(0, y), QPointF(img.width(), y));
    }
    Logo(p, QRectF(40, 40, 150, 150));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(64);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(215, 60, img.width() - 230, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvane"));
    f.setBold(false);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(QColor(200, 220, 255));
    p.drawText(QRectF(218, 135, img.width() - 230, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Lições interativas em 3D"));
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(20, img.height() - 40, img.width() - 40, 30), Qt::AlignRight | Qt::AlignVCenter, subtitulo);
}

// Prints the failing path itself, so callers only have to pass the false on.
bool Salvar(const QImage& img, const QString& caminho)
{
    if (!img.save(caminho, "PNG")) {
        std::fprintf(stderr, "falha ao gravar %s\n", qPrintable(caminho));
        return false;
    }
    return true;
}

// Writes the icons, then the four pictures, then the resource list. The list comes last and is
// built from the names saved, so a failed image ends the run before the list is touched.
bool GerarRecursos(const QString& dir)
{
    // mkpath creates missing parents too, so this also makes `dir` itself, and an existing folder
    // is fine.
    QDir().mkpath(dir + "/MediaQt");
    QStringList arquivos;
    for (const Icone& i : Icones()) {
        QImage img = NovaImagem(kIcone, kIcone);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        i.desenho(p);
        // Painting must be finished before the image is saved.
        p.end();
        // The path is kept relative because the same string goes into the .qrc, whose entries are
        // resolved from the folder of that file.
        const QString nome = QStringLiteral("MediaQt/%1.png").arg(QString::fromLatin1(i.nome));
        if (!Salvar(img, dir + "/" + nome))
            return false;
        arquivos << nome;
    }

    QImage splash(640, 360, QImage::Format_RGB32);
    Cartaz(splash, QString::fromUtf8("Carregando o ambiente 3D…"));
    QImage carregamento(480, 270, QImage::Format_RGB32);
    Cartaz(carregamento, QString::fromUtf8("Abrindo o projeto…"));
    QImage logo = NovaImagem(128, 128);
    {
        QPainter p(&logo);
        Logo(p, QRectF(0, 0, 128, 128));
    }
    // The empty step picture: a dim frame with a camera outline, so an
    // unsaved step is recognisable in the step list.
    QImage nada(128, 96, QImage::Format_RGB32);
    {
        QPainter p(&nada);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(nada.rect(), QColor(77, 77, 77));
        p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
        p.drawRect(QRectF(6, 6, 116, 84));
        // The offset centres the 64 unit camera in the 128 by 96 picture: 32 + 32 = 64 and 16 + 32
        // = 48.
        p.translate(32, 16);
        p.setOpacity(0.45);
        Camera(p);
    }
    if (!Salvar(splash, dir + "/imagem_splash.png") || !Salvar(carregamento, dir + "/imagem_carregamento.png")
        || !Salvar(logo, dir + "/mopx_logo.png") || !Salvar(nada, dir + "/nada.png"))
        return false;
    arquivos << "imagem_splash.png" << "imagem_carregamento.png" << "mopx_logo.png" << "nada.png";

    QFile qrc(dir + "/recursos.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Declared after the file, so it is destroyed first and flushes its text while the file is
    // still open.
    QTextStream out(&qrc);
    // With the "/" prefix an icon is reached as ":/MediaQt/name.png". Names go into the XML
    // unescaped and must hold no markup characters.
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString& a : arquivos)
        out << "    <file>" << a << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return true;
}

// One face of the sky box: a blue gradient, lighter towards the horizon, with soft clouds
// on the side faces.
QImage FaceCeu(const QString& face)
{
    const int n = 256;
    QImage img(n, n, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor zenite(40, 95, 185), horizonte(175, 210, 240), chao(120, 135, 150);
    // Top and bottom are flat colours equal to the first and last stops of the side gradient, so
    // the edges of the box meet without a visible seam.
    if (face == "up") {
        p.fillRect(img.rect(), zenite);
    } else if (face == "dn") {
        p.fillRect(img.rect(), chao);
    } else {
        QLinearGradient g(0, 0, 0, n);
        g.setColorAt(0, zenite);
        g.setColorAt(0.5, horizonte);
        // The step from horizon to ground takes 0.02 of 256 rows, about 5 pixels: a crisp skyline
        // without a jagged edge.
        g.setColorAt(0.52, chao.lighter(115));
        g.setColorAt(1, chao);
        p.fillRect(img.rect(), g);
        // Seeding from the face name ties the cloud layout to the face instead of to a random
        // start.
        QRandomGenerator rng(static_cast<quint32>(qHash(face)));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 18; ++i) {
            // Centres fall in rows 40 to 109, above the horizon at row 128.
            QPointF c(rng.bounded(n), 40 + rng.bounded(70));
            qreal r = 12 + rng.bounded(20);
            QRadialGradient nuvem(c, r);
            nuvem.setColorAt(0, QColor(255, 255, 255, 150));
            nuvem.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(nuvem);
            p.drawEllipse(c, r * 1.8, r);
        }
    }
    return img;
}

// Writes the flat textures, the six sky faces and the particle sprite, stopping at the first file
// that cannot be saved.
bool GerarTexturas(const QString& dir)
{
    QDir().mkpath(dir);
    QImage branco(8, 8, QImage::Format_RGB32);
    branco.fill(Qt::white);
    if (!Salvar(branco, dir + "/branco.png"))
        return false;
    // The in-scene text panel's background: the pale yellow of the text window popup.
    QImage fundoTexto(8, 8, QImage::Format_RGB32);
    fundoTexto.fill(QColor(255, 249, 162));
    if (!Salvar(fundoTexto, dir + "/fundo_texto.png"))
        return false;
    // These are the suffixes Ogre uses for the six images of a cubic sky, so the file names must
    // keep them.
    for (const char* f : {"fr", "bk", "lf", "rt", "up", "dn"}) {
        const QString face = QString::fromLatin1(f);
        if (!Salvar(FaceCeu(face), dir + "/ceu_" + face + ".png"))
            return false;
    }
    QImage particula = NovaImagem(64, 64);
    {
        QPainter p(&particula);
        QRadialGradient g(QPointF(32, 32), 32);
        // White throughout, with only alpha falling off, so the sprite can be tinted. Corners lie
        // beyond the radius of 32 and stay transparent.
        g.setColorAt(0, QColor(255, 255, 255, 255));
        g.setColorAt(0.4, QColor(255, 255, 255, 150));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(particula.rect(), g);
    }
    return Salvar(particula, dir + "/particula.png");
}

} // namespace

int main(int argc, char** argv)
{
    // Text drawing on a QImage needs the GUI application object for its fonts, even though no
    // window opens.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s recursos|texturas <pasta>\n", argv[0]);
        return 2;
    }
    const QString modo = QString::fromLocal8Bit(argv[1]), dir = QString::fromLocal8Bit(argv[2]);
    // Stays false for a mode that matches neither name, which then exits with 1 like a failed
    // write; missing arguments exit with 2.
    bool ok = false;
    if (modo == "recursos")
        ok = GerarRecursos(dir);
    else if (modo == "texturas")
        ok = GerarTexturas(dir);
    return ok ? 0 : 1;
}
