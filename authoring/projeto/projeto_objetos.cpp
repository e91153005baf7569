// The project panel's objects and loading window: parts, groups and particle systems in and out.
#include "authoring/projeto/widgetprojeto.h"
#include "authoring/projeto/widgetprojeto_comum.h"

#include "importacao/importadormodelo.h"

#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/linhatempo/regualinhatempo.h"
#include "authoring/marcadores/formcontornoobjeto.h"
#include "authoring/marcadores/formescalaobjeto.h"
#include "authoring/marcadores/formpopupogre.h"
#include "authoring/marcadores/formpopupqt.h"
#include "authoring/marcadores/formrotacaoobjeto.h"
#include "authoring/marcadores/formskeletonobjeto.h"
#include "authoring/marcadores/formsomnarracao.h"
#include "authoring/marcadores/formsomobjeto.h"
#include "authoring/marcadores/formtranslacaocamera.h"
#include "authoring/marcadores/formtranslacaoobjeto.h"
#include "authoring/marcadores/formtransparenciaobjeto.h"
#include "authoring/projeto/formlistaobjetostransicao.h"
#include "base/mensagens.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "project/arquivoprojeto.h"
#include "project/estadonoinstante.h"
#include "project/marcador.h"
#include "project/marcadorespasso.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "project/transicao.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"

#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace projeto_comum;

// ---- loading window

void WidgetProjeto::MostrarCarregamento(const QString& status, int maximo)
{
    // A negative value means nothing has been drawn yet, so the first call to Progresso gets
    // through whatever its clock says.
    ultimoProgresso = -1;
    valorBarra = 0;
    // A negative count becomes 0. Qt shows a busy bar, with no percentage, when minimum and
    // maximum are both 0.
    barraCarregamento->setMaximum(std::max(0, maximo));
    barraCarregamento->setValue(0);
    statusCarregamento->setText(status);
    segundosCarregamento->setText(tr("0 segundos"));
    // Over the middle of the window it belongs to; not at all for a window never shown
    // (a video made from the command line).
    QWidget* janela = window();
    // window() returns the panel itself when it has no window above it. In that case the loading
    // window is still shown, only not centred.
    if (janela && janela != this && !janela->isVisible())
        return;
    if (janela && janela != this)
        carregamento->move(janela->geometry().center() - QPoint(carregamento->width() / 2, carregamento->height() / 2));
    carregamento->show();
    // Painted at once, because the loading that follows may hold the event loop for some time.
    carregamento->repaint();
}

// Draws the loading window's current state, unless the last drawing was too recent. A call passed
// over leaves no trace: its status is not kept for later, and the bar catches up from valorBarra
// at the next drawing.
void WidgetProjeto::Progresso(const QString& status, QElapsedTimer& relogio, bool inteiros)
{
    // The window is brought up to date some twenty times a second: drawing it for each
    // of thousands of parts would cost more than reading them.
    const qint64 agora = relogio.elapsed();
    // Two cases skip the wait: nothing drawn yet, and a clock reading below the last one, which
    // happens when the timer was restarted. Without the second, the window would stand still until
    // the new clock caught up.
    if (ultimoProgresso >= 0 && agora >= ultimoProgresso && agora - ultimoProgresso < intervaloProgresso)
        return;
    ultimoProgresso = agora;
    barraCarregamento->setValue(valorBarra);
    statusCarregamento->setText(status);
    const double segundos = agora / 1000.0;
    // Whole seconds are cut, not rounded: 2750 ms reads as 2, or as 2.75 when inteiros is false.
    segundosCarregamento->setText((inteiros ? QString::number(qint64(segundos)) : QString::number(segundos, 'g', 6)) +
                                  tr(" segundos"));
    // Pending events are handled here, in the middle of the caller's loop, so other slots may run
    // before this returns.
    QApplication::processEvents();
}

// The bar is drawn with the rest of the window (Progresso) and when loading ends.
void WidgetProjeto::AvancarBarra() { ++valorBarra; }

void WidgetProjeto::EsconderCarregamento()
{
    // The last calls to Progresso may have been passed over, so the bar is given its final value
    // here.
    barraCarregamento->setValue(valorBarra);
    carregamento->hide();
}

// ---- objects

ObjetoCena* WidgetProjeto::CriarObjetoDeElemento(const DescricaoObjeto& e, const std::vector<DescricaoObjeto>& todos,
                                                 const std::set<std::string>& semPai)
{
    if (!cena)
        return nullptr;
    // Each object made gets its six initial records, where its description places it.
    return ObjetosLicao::CriarComPais(*cena, e, todos, semPai, [this](ObjetoCena* o, const DescricaoObjeto& d) {
        // Runs once for each object made, with the description d of that object, which need not be
        // e. The records go under the name the scene object carries.
        licao->AdicionarRegistrosPadrao(o->Nome(), d.posicao, d.orientacao);
        licao->DefinirModificada(true);
    });
}

void WidgetProjeto::RemoverObjetoDoProjeto(const std::string& nome)
{
    // An unknown name ends the call quietly. RemoverObjetosSelecionados depends on this when a
    // group and one of its children are both selected.
    ObjetoCena* o = cena ? cena->ObjetoPorNome(nome) : nullptr;
    if (!o)
        return;
    // A group goes with everything below it: none of them may keep records or rows.
    std::vector<std::string> nomes{nome};
    // Adds the names below o to the list, which already holds the object's own.
    o->Filhos(nomes);
    // Highlights, rows in every table and lesson records are cleared by name, before the scene
    // object goes. From here on o is not used, only the copied names.
    for (const std::string& n : nomes) {
        destacados.erase(n);
        for (ConjuntoLinhaTempo* t : tabelas)
            if (t)
                t->RemoverLinha(n);
        if (controlador)
            licao->RemoverRegistrosObjeto(n);
    }
    // One call for the top object is enough, as those below it leave the scene with it.
    cena->RemoverObjeto(nome, true, true);
    licao->DefinirModificada(true);
}

bool WidgetProjeto::TemObjetos() const
{
    // Only objects accepted by DaLicao count, so a scene holding nothing but others answers false,
    // as does having no scene.
    return cena && std::any_of(cena->Objetos().begin(), cena->Objetos().end(), ObjetosLicao::DaLicao);
}

// Finds the steps whose conditional transition lists at least one of the names, and returns their
// indices from 0 in rising order. Steps with another kind of transition are left out even if they
// hold objects.
std::vector<int> WidgetProjeto::PassosRespondidosPor(const std::vector<std::string>& nomes) const
{
    std::vector<int> passos;
    if (!controlador)
        return passos;
    for (int i = 0; i < licao->NumeroPassos(); ++i) {
        const Transicao* t = licao->ObterTransicao(i);
        if (!t || t->Tipo() != TransicaoCondicional)
            continue;
        for (const std::string& n : nomes)
            if (std::find(t->Objetos().begin(), t->Objetos().end(), n) != t->Objetos().end()) {
                passos.push_back(i);
                // One match is enough. Without the break, a step that lists two of the names would
                // appear twice in the result.
                break;
            }
    }
    return passos;
}

void WidgetProjeto::RemoverObjetosSelecionados()
{
    const Edicao edicao(this, tr("remover objeto"));
    if (!pivo || !cena)
        return;
    // Read before Parar, which changes the state; it is needed again at the end to decide whether
    // to show the step anew.
    const bool tocando = controlador && controlador->EstadoReproducao() != ControladorProjeto::Parado;
    if (tocando)
        controlador->Parar(false);
    // Names are copied first, because removing objects while walking the selection would leave
    // pointers to objects already gone.
    std::vector<std::string> nomes;
    for (const ObjetoCena* o : pivo->Selecao())
        nomes.push_back(o->Nome());
    // With a group and its child both selected, the group takes the child along, and the child's
    // own turn then finds nothing to remove.
    for (const std::string& n : nomes)
        RemoverObjetoDoProjeto(n);
    pivo->LimparSelecao(true, true);
    // Playback was stopped above, so the step is shown again; when nothing was playing, the scene
    // is left as it stands.
    if (tocando)
        MostrarPasso(-1);
    AtualizarAcoes();
}

ObjetoCena* WidgetProjeto::AdicionarAgrupador()
{
    const Edicao edicao(this, tr("inserir agrupador"));
    if (!cena)
        return nullptr;
    ObjetoCena* g = cena->AdicionarGrupo("Grupo");
    // The records use the name read back from the group, not the text asked for, so they match the
    // object in the scene.
    if (controlador)
        licao->AdicionarRegistrosPadrao(g->Nome());
    licao->DefinirModificada(true);
    return g;
}

ObjetoCena* WidgetProjeto::AdicionarParticula(const std::string& modelo)
{
    const Edicao edicao(this, tr("inserir partícula"));
    // An empty template name adds nothing, and the lesson is not marked as changed.
    if (!cena || modelo.empty())
        return nullptr;
    ObjetoCena* p = cena->AdicionarParticula(modelo, modelo);
    if (controlador)
        licao->AdicionarRegistrosPadrao(p->Nome());
    licao->DefinirModificada(true);
    return p;
}

void WidgetProjeto::AdicionarMeshes(const QStringList& caminhos)
{
    const Edicao edicao(this, tr("inserir peça"));
    if (!cena)
        return;
    MostrarCarregamento(tr("Carregando."), int(caminhos.size()));
    if (caminhos.isEmpty())
        EsconderCarregamento();
    QElapsedTimer relogio;
    relogio.start();
    // New parts stand on the ground, each beside the parts already there, not inside them.
    Ogre::AxisAlignedBox ocupado;
    // Only the lesson's own objects take up room. If there are none the box stays empty, and
    // Posicionar puts the first part at the centre.
    for (const ObjetoCena* o : cena->Objetos())
        if (ObjetosLicao::DaLicao(o))
            ocupado.merge(o->CaixaMundo());
    bool novos = false;
    for (int i = 0; i < caminhos.size(); ++i) {
        if (caminhos[i].isEmpty())
            continue;
        // Only the file name is passed on, without its folder, and it serves as both the object's
        // name and its mesh.
        const QString nome = QFileInfo(caminhos[i]).fileName();
        Progresso(tr("Carregando ") + nome, relogio, false);
        // Set after Progresso, so the bar counts finished parts while the text names the one being
        // read. Using i + 1 also counts the empty paths skipped above.
        valorBarra = i + 1;
        const std::string arquivo = Bytes(nome);
        ObjetoCena* o = cena->AdicionarMesh(arquivo, arquivo, "", "", Ogre::Vector3::ZERO,
                                            Ogre::Quaternion::IDENTITY, false);
        if (o) {
            // Also widens ocupado by this part, so the next one in the list lands beside it.
            Posicionar(o, ocupado);
            novos = true;
        }
        if (o && controlador)
            licao->AdicionarRegistrosPadrao(o->Nome());
        licao->DefinirModificada(true);
    }
    // Refreshed once after the loop, not for each part.
    cena->AtualizarPainelObjetos();
    EsconderCarregamento();
    // The whole row in view, the new parts with those before them.
    if (CameraCena* camera = cena->CameraPadrao(); camera && novos) {
        std::vector<ObjetoCena*> pecas;
        for (ObjetoCena* o : cena->Objetos())
            if (o->Tipo() == ObjetoCena::Mesh)
                pecas.push_back(o);
        camera->Enquadrar(pecas, 0);
    }
}

ObjetoCena* WidgetProjeto::AdicionarModelo(const ModeloImportado& modelo)
{
    // Checked before the edit is opened, so a model without parts opens none.
    if (!cena || modelo.Pecas() == 0)
        return nullptr;
    const Edicao edicao(this, tr("importar modelo"));
    ObjetoCena* grupo = nullptr;
    std::vector<ObjetoCena*> pecas;
    // The function passed in tells whether a name is already taken in the scene, so that the
    // imported names can be fitted to it.
    for (const PecaImportada& p :
         ImportadorModelo::NaLicao(modelo, [this](const std::string& n) { return cena->ObjetoPorNome(n) != nullptr; })) {
        ObjetoCena* o = p.Grupo() ? cena->AdicionarGrupo(p.nome, p.pai, "", p.posicao, p.orientacao, false)
                                  : cena->AdicionarMesh(p.nome, p.malha, p.pai, "", p.posicao, p.orientacao, false);
        if (!o)
            continue;
        // The first object made is the one returned, whatever its kind, and it is left out of
        // pecas. Later groups are in neither, so the view below is measured by the meshes after
        // the first object.
        if (!grupo)
            grupo = o;
        else if (!p.Grupo())
            pecas.push_back(o);
        // The records get the same position and orientation the object was made with.
        if (controlador)
            licao->AdicionarRegistrosPadrao(o->Nome(), p.posicao, p.orientacao);
    }
    cena->AtualizarPainelObjetos();
    // The whole model in view.
    Ogre::AxisAlignedBox caixa;
    for (ObjetoCena* o : pecas)
        caixa.merge(o->CaixaMundo());
    if (CameraCena* camera = cena->CameraPadrao())
        camera->EnquadrarCaixa(caixa);
    licao->DefinirModificada(true);
    AtualizarAcoes();
    // Null when no object could be made.
    return grupo;
}

// Stands the part on the ground, to the right of everything in ocupado along x, then adds it to
// that box. The position is set outright from the measured box, so the part must come in with its
// node at the origin, as AdicionarMeshes makes it.
void WidgetProjeto::Posicionar(ObjetoCena* o, Ogre::AxisAlignedBox& ocupado)
{
    const Ogre::AxisAlignedBox caixa = o->CaixaMundo();
    // An empty or infinite box has no edges to measure, so the part stays where it is and ocupado
    // does not grow.
    if (!caixa.isFinite())
        return;
    const Ogre::Vector3 tamanho = caixa.getSize();
    // The gap is a quarter of the larger horizontal side, but at least 1: a part 8 by 2 gets 2, a
    // part 2 by 2 gets 1.
    const Ogre::Real folga = std::max<Ogre::Real>(1, 0.25f * std::max(tamanho.x, tamanho.z));
    // Moves the box's centre to 0 in x and z and its lowest point to height 0.
    Ogre::Vector3 p(-caixa.getCenter().x, -caixa.getMinimum().y, -caixa.getCenter().z);
    // With ocupado ending at x = 10, a gap of 2 and a part reaching from -4 to 4, p.x is 10 + 2 +
    // 4 = 16, so the part fills 12 to 20.
    if (ocupado.isFinite())
        p.x = ocupado.getMaximum().x + folga - caixa.getMinimum().x;
    o->No()->setPosition(p);
    // The box is read again after the move; caixa still holds the old place.
    ocupado.merge(o->CaixaMundo());
}
