/*
 * Keeps the list of selected objects and shows it in the scene with three axis arrows and coloured
 * line boxes. A frame listener refreshes the boxes and puts the arrows at the selection's centre
 * before each frame. A drag starts when IniciarArraste() receives an axis letter, goes through one
 * of the three drag methods with pointer positions from 0 to 1, and ends when it receives an empty
 * string. Changes to the selection are reported through optional hooks and to the scene. While
 * `oculto` is set, the selection can lose removed objects but is otherwise frozen.
 */
#include "scene/pivomanipulacao.h"

#include "scene/objetocena.h"
#include "scene/cameracena.h"
#include "scene/cena.h"

#include <Ogre.h>
#include <algorithm>

PivoFrameListener::PivoFrameListener(PivoManipulacao* pivo) : pivo(pivo)
{
    Ogre::Root::getSingleton().addFrameListener(this);
}

PivoFrameListener::~PivoFrameListener()
{
    // Root may have been destroyed first, and it then no longer holds the listener.
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
        root->removeFrameListener(this);
}

bool PivoFrameListener::frameStarted(const Ogre::FrameEvent&)
{
    // Runs before the frame is drawn, so the arrows and boxes match the positions it shows.
    // Returning true lets rendering go on.
    pivo->AtualizarQuadro();
    return true;
}

PivoManipulacao::PivoManipulacao(Cena* cena) : cena(cena)
{
    setaX = cena->AdicionarSetaPivo("PivoSetaX", "SetaX.mesh");
    setaY = cena->AdicionarSetaPivo("PivoSetaY", "SetaY.mesh");
    setaZ = cena->AdicionarSetaPivo("PivoSetaZ", "SetaZ.mesh");
    // Drawn after the scene (queue 50), so they are never hidden behind objects.
    for (ObjetoCena* s : {setaX, setaY, setaZ})
        s->Entidade()->setRenderQueueGroup(70);
    ouvinte = new PivoFrameListener(this);
    MostrarSetas(false);
    // The highlight: lines in their own colours, unlit, over everything but the arrows.
    Ogre::SceneManager* gerenciador = cena->GerenciadorCena();
    const std::string material = "Quorvane/DestaqueSelecao";
    auto& materiais = Ogre::MaterialManager::getSingleton();
    // The material is shared by name between pivots, and creating it a second time would throw.
    if (!materiais.resourceExists(material, Ogre::RGN_INTERNAL)) {
        Ogre::MaterialPtr m = materiais.create(material, Ogre::RGN_INTERNAL);
        Ogre::Pass* passo = m->getTechnique(0)->getPass(0);
        passo->setLightingEnabled(false);
        passo->setDepthCheckEnabled(false);
        passo->setDepthWriteEnabled(false);
    }
    destaque = gerenciador->createManualObject();
    destaque->setDynamic(true);
    destaque->setRenderQueueGroup(69);
    // With no query flags, scene queries that filter by mask pass over the lines, so a box does
    // not get in the way of what it surrounds.
    destaque->setQueryFlags(0);
    destaque->estimateVertexCount(24);
    // A first section must exist before beginUpdate(0) can rewrite it. This one is a line of no
    // length, on a node hidden until there is a box to draw.
    destaque->begin(material, Ogre::RenderOperation::OT_LINE_LIST, Ogre::RGN_INTERNAL);
    destaque->position(Ogre::Vector3::ZERO);
    destaque->colour(Ogre::ColourValue::White);
    destaque->position(Ogre::Vector3::ZERO);
    destaque->colour(Ogre::ColourValue::White);
    destaque->end();
    noDestaque = gerenciador->getRootSceneNode()->createChildSceneNode();
    noDestaque->attachObject(destaque);
    noDestaque->setVisible(false);
}

PivoManipulacao::~PivoManipulacao()
{
    // The listener goes first, so no later frame can reach the highlight while it is taken apart.
    // The arrows were added through the scene and are not deleted here.
    delete ouvinte;
    if (noDestaque) {
        Ogre::SceneManager* gerenciador = noDestaque->getCreator();
        noDestaque->detachAllObjects();
        gerenciador->destroySceneNode(noDestaque);
        gerenciador->destroyManualObject(destaque);
    }
}

void PivoManipulacao::DestacarTambem(const std::vector<std::string>& nomes)
{
    // Names are kept rather than pointers, and looked up at each refresh: an object that is
    // removed simply loses its box, and one that appears later under the name gains it.
    outrosDestaques = nomes;
    AtualizarDestaque();
}

void PivoManipulacao::AtualizarDestaque()
{
    std::vector<Ogre::AxisAlignedBox> caixas;
    auto juntar = [&](const ObjetoCena* o) {
        // The node's transform is brought up to date first, or the box would show where the object
        // was before its latest move.
        o->No()->_update(true, true);
        Ogre::AxisAlignedBox c = o->CaixaMundo();
        if (!c.isFinite()) {
            // A part that shows nothing (an empty group) is a small cube where it stands.
            const Ogre::Vector3 p = o->No()->_getDerivedPosition();
            c = Ogre::AxisAlignedBox(p - 0.05f, p + 0.05f);
        }
        caixas.push_back(c);
    };
    if (!oculto)
        for (const ObjetoCena* o : selecao)
            juntar(o);
    // Boxes before this index belong to the selection, those from it on to the named objects; the
    // colour is chosen by it below.
    const size_t daSelecao = caixas.size();
    for (const std::string& n : outrosDestaques)
        if (const ObjetoCena* o = cena->ObjetoPorNome(n))
            juntar(o);
    // This runs every frame, so an unchanged picture leaves the vertex buffer alone. The count is
    // compared too: the same boxes can change colour when an object passes from one group to the
    // other.
    if (caixas == caixasDesenhadas && daSelecao == destacadasSelecao)
        return;
    caixasDesenhadas = caixas;
    destacadasSelecao = daSelecao;
    noDestaque->setVisible(!caixas.empty());
    if (caixas.empty())
        return;
    // Orange for the selection, green for the others; a box a little larger than what it holds.
    static const int arestas[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                       {6, 7}, {7, 4}, {0, 6}, {1, 5}, {2, 4}, {3, 7}};
    destaque->beginUpdate(0);
    for (size_t i = 0; i < caixas.size(); ++i) {
        const Ogre::ColourValue cor = i < daSelecao ? Ogre::ColourValue(1.0f, 0.55f, 0.0f) : Ogre::ColourValue(0.1f, 0.9f, 0.2f);
        Ogre::AxisAlignedBox c = caixas[i];
        // Two percent is added on each side: a box 10 wide gets 0.2 left and right and is drawn
        // 10.4 wide. This keeps the lines off the object's faces.
        const Ogre::Vector3 folga = c.getSize() * 0.02f;
        c.setExtents(c.getMinimum() - folga, c.getMaximum() + folga);
        const auto cantos = c.getAllCorners();
        // Twelve edges of two ends give 24 vertices a box. The pairs in `arestas` follow the
        // corner order of getAllCorners(), where corner 6 lies behind 0, 5 behind 1, 4 behind 2
        // and 7 behind 3.
        for (const auto& a : arestas)
            for (int ponta : a) {
                destaque->position(cantos[ponta]);
                destaque->colour(cor);
            }
    }
    destaque->end();
}

void PivoManipulacao::Esquecer(const ObjetoCena* objeto)
{
    // Whatever the pivot's state: a removed object must never be read again.
    const auto fim = std::remove(selecao.begin(), selecao.end(), objeto);
    if (fim == selecao.end())
        return;
    // Compares pointers only, so `objeto` is never read. Unlike Deselecionar(), it works while
    // `oculto` is set and does not call the tree and highlight hooks.
    selecao.erase(fim, selecao.end());
    if (selecao.empty())
        MostrarSetas(false);
    if (aoMudar)
        aoMudar();
    cena->NotificarManipulacao();
}

bool PivoManipulacao::EhSeta(const ObjetoCena* o) const { return o == setaX || o == setaY || o == setaZ; }

void PivoManipulacao::MostrarSetas(bool mostrar)
{
    // A request to show while `oculto` is set and something is selected matches neither branch and
    // changes nothing. An empty selection hides the arrows whatever was asked.
    if (!selecao.empty() && !oculto && mostrar) {
        visivel = true;
        for (ObjetoCena* s : {setaX, setaY, setaZ}) {
            s->No()->setVisible(true);
            // Visibility and collision class change together, so that hidden arrows do not stay in
            // the class used for handles.
            s->DefinirClasseColisao("Pivo");
        }
    } else if (selecao.empty() || !mostrar) {
        visivel = false;
        for (ObjetoCena* s : {setaX, setaY, setaZ}) {
            s->No()->setVisible(false);
            s->DefinirClasseColisao("Invisivel");
        }
    }
}

void PivoManipulacao::ManterOculto(bool o)
{
    // Set before MostrarSetas(), which reads it: revealing would otherwise still be refused. The
    // selection itself is kept, so its arrows come back afterwards.
    oculto = o;
    MostrarSetas(!o);
}

bool PivoManipulacao::Contem(const std::string& nome) const
{
    return std::any_of(selecao.begin(), selecao.end(), [&](const ObjetoCena* o) { return o->Nome() == nome; });
}

bool PivoManipulacao::Selecionar(ObjetoCena* objeto, bool viaPai, bool atualizarArvore, bool notificarProjeto)
{
    if (oculto || !objeto)
        return false;
    // The parent is tried first. If it joins, the object itself is then refused below because its
    // ancestor is selected, and the call returns false although the selection changed.
    if (viaPai)
        if (ObjetoCena* pai = objeto->Pai())
            Selecionar(pai, false, true, true);
    if (EhSeta(objeto) || Contem(objeto->Nome()))
        return false;
    // An object is never selected along with an ancestor or a descendant; a drag would otherwise
    // be applied to both, and the lower one could move twice.
    for (ObjetoCena* a = objeto->Pai(); a; a = a->Pai())
        if (Contem(a->Nome()))
            return false;
    std::vector<std::string> descendentes;
    objeto->Filhos(descendentes);
    for (const std::string& d : descendentes)
        if (Contem(d))
            return false;
    selecao.push_back(objeto);
    // Only the first object changes the arrows' state; later ones just shift the centre at the
    // next frame.
    if (selecao.size() == 1)
        MostrarSetas(true);
    if (atualizarArvore && aoMarcarArvore)
        aoMarcarArvore(objeto->Nome(), true);
    if (notificarProjeto && aoDestacar)
        aoDestacar(objeto->Nome(), true);
    if (aoMudar)
        aoMudar();
    cena->NotificarManipulacao();
    return true;
}

bool PivoManipulacao::Deselecionar(const std::string& nome, bool atualizarArvore, bool notificarProjeto)
{
    if (oculto || !Contem(nome))
        return false;
    if (atualizarArvore && aoMarcarArvore)
        aoMarcarArvore(nome, false);
    if (notificarProjeto && aoDestacar)
        aoDestacar(nome, false);
    // Contem() has already found the name, so the search cannot come back empty and erase() gets a
    // valid position.
    selecao.erase(std::find_if(selecao.begin(), selecao.end(), [&](const ObjetoCena* o) { return o->Nome() == nome; }));
    if (selecao.empty())
        MostrarSetas(false);
    if (aoMudar)
        aoMudar();
    cena->NotificarManipulacao();
    return true;
}

void PivoManipulacao::LimparSelecao(bool atualizarArvore, bool notificarProjeto)
{
    if (oculto)
        return;
    // The hooks and the scene are notified even if nothing was selected, so callers need not test
    // for that first.
    selecao.clear();
    MostrarSetas(false);
    if (atualizarArvore && aoLimparArvore)
        aoLimparArvore();
    if (notificarProjeto && aoLimpar)
        aoLimpar();
    if (aoMudar)
        aoMudar();
    cena->NotificarManipulacao();
}

void PivoManipulacao::RemoverSelecionados(bool atualizarPainel)
{
    if (oculto)
        return;
    // Names are copied first because removing an object can shorten `selecao` through Esquecer()
    // and leave pointers to it dead. Each name is looked up again in case an earlier removal took
    // that object too.
    std::vector<std::string> nomes;
    for (ObjetoCena* o : selecao)
        nomes.push_back(o->Nome());
    for (const std::string& n : nomes)
        if (cena->ExisteObjeto(n))
            cena->RemoverObjeto(n, atualizarPainel, true);
    LimparSelecao(true, true);
}

void PivoManipulacao::IniciarArraste(const std::string& e)
{
    // Ending with an empty string also clears `arrastando`, so the next drag takes its first
    // position as its base. Without that it would jump by the distance between the two drags.
    eixo = e;
    if (e.empty())
        arrastando = false;
}

ObjetoCena* PivoManipulacao::Seta(const std::string& e) const
{
    if (e == "X")
        return setaX;
    if (e == "Y")
        return setaY;
    if (e == "Z")
        return setaZ;
    return nullptr;
}


Ogre::Vector3 PivoManipulacao::Centro() const
{
    // With nothing selected the arrows' present place is returned, so they would stay put.
    if (selecao.empty())
        return setaX->No()->getPosition();
    if (selecao.size() == 1) {
        Ogre::SceneNode* no = selecao.front()->No();
        no->_update(true, true);
        return no->_getDerivedPosition();
    }
    // A running midpoint in selection order, not an average. An object that shows
    // nothing (an empty group) counts where its node is.
    auto ponto = [](const ObjetoCena* o) {
        o->No()->_update(true, true);
        const Ogre::AxisAlignedBox caixa = o->CaixaMundo();
        return caixa.isNull() ? o->No()->_getDerivedPosition() : caixa.getCenter();
    };
    // The order matters: centres at x 0, 4 and 10 give 2, then 6, while their average would be
    // about 4.67.
    Ogre::Vector3 centro = ponto(selecao.front());
    for (size_t i = 1; i < selecao.size(); ++i)
        centro = (centro + ponto(selecao[i])) / 2;
    return centro;
}

void PivoManipulacao::AtualizarQuadro()
{
    AtualizarDestaque();
    // During a drag the arrows stay as they are: ArrastarMover() moves them itself, and recentring
    // here would pull them away from the pointer.
    if (!eixo.empty())
        return;
    CameraCena* camera = cena->CameraDefault();
    if (!camera)
        return;
    const Ogre::Real d = setaX->No()->getPosition().distance(camera->NoCamera()->getPosition());
    // The scale grows with distance so the arrows look about the same size on screen: with a 45
    // degree view, 10 units away gives 1.5 and 20 gives 3.
    const Ogre::Real s = Ogre::Math::Tan(camera->Camera()->getFOVy()) * d * 0.15f;
    for (ObjetoCena* seta : {setaX, setaY, setaZ})
        seta->No()->setScale(s, s, s);
    if (selecao.empty())
        return;
    const Ogre::Vector3 c = Centro();
    for (ObjetoCena* seta : {setaX, setaY, setaZ})
        seta->No()->setPosition(c);
}

void PivoManipulacao::ArrastarMover(Ogre::Real nx, Ogre::Real ny)
{
    if (eixo.empty())
        return;
    CameraCena* camera = cena->CameraDefault();
    if (!camera)
        return;
    const Ogre::Ray raio = camera->Camera()->getCameraToViewportRay(nx, ny);
    const Ogre::Vector3 origem = setaX->No()->getPosition();
    // Normals of the two planes that contain the dragged axis. The ray is tested against both and
    // the nearer hit is taken, since one plane may be seen edge-on or missed.
    Ogre::Vector3 n1, n2;
    if (eixo == "X") {
        n1 = setaX->No()->getOrientation().yAxis();
        n2 = setaZ->No()->getOrientation().zAxis();
    } else if (eixo == "Y") {
        n1 = setaY->No()->getOrientation().zAxis();
        n2 = setaZ->No()->getOrientation().xAxis();
    } else {
        n1 = setaZ->No()->getOrientation().xAxis();
        n2 = setaZ->No()->getOrientation().yAxis();
    }
    const auto a = raio.intersects(Ogre::Plane(n1, origem));
    const auto b = raio.intersects(Ogre::Plane(n2, origem));
    Ogre::Real t = 0;
    if (a.first && (!b.first || a.second <= b.second))
        t = a.second;
    else if (b.first)
        t = b.second;
    // Only the coordinate on the axis is kept. With the arrows at (1, 2, 3) and a hit at (5, 2,
    // 7), dragging X gives (5, 2, 3).
    Ogre::Vector3 ponto = raio.getPoint(t);
    if (eixo == "X")
        ponto = Ogre::Vector3(ponto.x, setaX->No()->getPosition().y, setaX->No()->getPosition().z);
    else if (eixo == "Y")
        ponto = Ogre::Vector3(setaY->No()->getPosition().x, ponto.y, setaY->No()->getPosition().z);
    else
        ponto = Ogre::Vector3(setaZ->No()->getPosition().x, setaZ->No()->getPosition().y, ponto.z);
    // The first call only sets the base, giving a zero delta, so the objects do not jump to the
    // pointer when the arrow is grabbed.
    if (!arrastando)
        ultimoPonto = ponto;
    const Ogre::Vector3 delta = ponto - ultimoPonto;
    ultimoPonto = ponto;
    arrastando = true;
    for (ObjetoCena* seta : {setaX, setaY, setaZ})
        seta->No()->translate(delta, Ogre::Node::TS_WORLD);
    for (ObjetoCena* o : selecao)
        o->Transladar(delta);
}

void PivoManipulacao::ArrastarRotacionar(Ogre::Real nx, Ogre::Real ny)
{
    // Only a drag that started on an arrow turns anything.
    if (eixo.empty())
        return;
    if (!arrastando) {
        ultimoX = nx;
        ultimoY = ny;
    }
    // Horizontal and vertical travel add up: 0.02 right and 0.01 down turns by 0.03 times
    // `fatorRotacao`. On the first call of a drag both differences are zero.
    const Ogre::Real angulo = fatorRotacao * ((nx - ultimoX) + (ny - ultimoY));
    // The axis is the world's, whatever the object's own orientation, and each object is turned by
    // the same angle.
    const Ogre::Vector3 eixoMundo =
        eixo == "X" ? Ogre::Vector3::UNIT_X : eixo == "Y" ? Ogre::Vector3::UNIT_Y : Ogre::Vector3::UNIT_Z;
    for (ObjetoCena* o : selecao)
        o->Rotacionar(angulo, eixoMundo, false);
    ultimoX = nx;
    ultimoY = ny;
    arrastando = true;
}

void PivoManipulacao::ArrastarEscalar(Ogre::Real nx, Ogre::Real ny, bool uniforme)
{
    if (eixo.empty())
        return;
    if (!arrastando) {
        ultimoX = nx;
        ultimoY = ny;
    }
    const Ogre::Real g = fatorEscala * ((nx - ultimoX) + (ny - ultimoY));
    Ogre::Vector3 incremento(g, g, g);
    // Otherwise only the dragged axis changes: with "Y" the increment is (0, g, 0).
    if (!uniforme)
        incremento = Ogre::Vector3(eixo == "X" ? g : 0, eixo == "Y" ? g : 0, eixo == "Z" ? g : 0);
    // A scale never reaches zero or below: the object would vanish or turn inside out.
    for (ObjetoCena* o : selecao) {
        // The increment is added, not multiplied, so objects of different scales grow by the same
        // amount. makeCeil() then raises each component below `kEscalaMinima` to it, separately
        // from the others.
        Ogre::Vector3 escala = o->No()->getScale() + incremento;
        escala.makeCeil(Ogre::Vector3(kEscalaMinima));
        o->DefinirEscala(escala);
    }
    ultimoX = nx;
    ultimoY = ny;
    arrastando = true;
}
