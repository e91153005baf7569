/*
 * Assembles what is needed to play a lesson around one widget, loads a lesson into it and can
 * switch it to fixed time steps. The constructor builds in order of dependency, from the engine to
 * the session, and the destructor takes it down from the other end. Abrir registers the media
 * before reading the project, then fills the document, scene and controller built earlier.
 */
#include "app/reprodutorlicao.h"

#include "app/interfaceprincipal.h"
#include "audio/soundmanager.h"
#include "importacao/importadormodelo.h"
#include "pacote/pacotelicao.h"
#include "playback/aberturalicao.h"
#include "playback/controladorprojeto.h"
#include "playback/painelpopup.h"
#include "playback/sessaoaluno.h"
#include "project/gruposlicao.h"
#include "project/licao.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/motorsemtela.h"
#include "scene/painelogreqt.h"
#include "scene/sistemaogre.h"

#include <OgreSceneManager.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace {
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
} // namespace

ReprodutorLicao::ReprodutorLicao(int largura, int altura) : vista(std::make_unique<QWidget>())
{
    vista->resize(largura, altura);
    // The engine as the window starts it: its media folder, its one view, scene and camera.
    sistema = new SistemaOgre("plugins.cfg", "ogre.cfg", "Ogre.log");
    InterfacePrincipal::LocalizarMedia();
    painel = sistema->CriarPainel("Autoria", vista.get(), true);
    painel->resize(largura, altura);
    sistema->InicializarRecursos();
    cena = sistema->CriarCena("Cena_Autoria", Ogre::ST_GENERIC, true);
    camera = cena->CriarCamera("Autoria", "Camera_1", true);
    painel->DefinirCamera(camera, true);
    camera->DefinirLuz(true);
    cena->CriarPivo();
    camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
    popup = std::make_unique<PainelPopup>(T("Popup de Demonstração"), "Painel_Demonstra\xE7\xE3o", vista.get());
    licao = std::make_unique<Licao>(cena);
    controlador = std::make_unique<ControladorProjeto>(cena, popup.get(), *licao, "KZT");
    sessao = std::make_unique<SessaoAluno>(*controlador, vista.get());
    controlador->DefinirPainel(sessao.get());
    // The callback keeps `this`, so the object must stay at one address; the deleted copy
    // operations ensure that.
    sessao->DefinirMostrarPasso([this](int i) { controlador->AplicarAte(i, sessao->Exclusivos(), 0); });
    som = std::make_unique<SoundManager>();
    som->Inicializar();
}

// The resets are explicit because members are destroyed only after this body, which would be after
// the engine deleted at its end. `vista` is left to that later moment, so the widget outlives the
// view made in it.
ReprodutorLicao::~ReprodutorLicao()
{
    // Sound first (its channels follow scene nodes), then what plays the lesson, then the engine.
    som.reset();
    sessao.reset();
    controlador.reset();
    licao.reset();
    popup.reset();
    delete sistema;
}

bool ReprodutorLicao::Abrir(const QString& arquivo, QString* erro)
{
    QString caminho = arquivo;
    // The suffix is compared without regard to case. A package replaces `caminho` with the lesson
    // inside it, so the rest is the same for both kinds.
    if (QFileInfo(arquivo).suffix().compare(QLatin1String("kzp"), Qt::CaseInsensitive) == 0) {
        PacoteLicao::Aberto a;
        if (!PacoteLicao::Abrir(arquivo, a, erro))
            return false;
        grupoPacote = RegistrarPacote(a.pasta, a.recursos);
        GruposLicao::DefinirGrupos({grupoPacote});
        caminho = a.licao;
    } else {
        GruposLicao::DefinirGrupos(RegistrarMidiaLicao(ImportadorModelo::PastaMidia(caminho)));
    }
    DescricaoProjeto d;
    const ArquivoProjeto::Resultado r = ArquivoProjeto::Abrir(caminho, d, erro);
    if (r != ArquivoProjeto::Resultado::Ok) {
        // A file without a project always gets this message; other failures keep their own reason
        // and get it only when they left none.
        if (erro && (r == ArquivoProjeto::Resultado::SemProjeto || erro->isEmpty()))
            *erro = QCoreApplication::translate("WidgetProjeto", "o arquivo não contém um projeto");
        return false;
    }
    AberturaLicao::Ganchos ganchos;
    // Carregar adds steps through this hook. A step that could not be inserted gets no label, and
    // the null goes back to the loader.
    ganchos.inserir = [this](int i, const DescricaoPasso& p) {
        Passo* passo = licao->InserirPasso(i, p.duracao, p.transicao);
        if (passo)
            licao->DefinirRotulo(i, p.nome);
        return passo;
    };
    AberturaLicao::Carregar(d, ArquivoProjeto::CiclosDePais(d.objetos), *licao, *cena, *controlador, true, ganchos);
    // Must come after Carregar, which fills the document: a lesson just opened has no changes to
    // save.
    licao->DefinirModificada(false);
    return true;
}

void ReprodutorLicao::PassoFixo(double fps, bool ligado)
{
    const Ogre::Real f = Ogre::Real(fps);
    controlador->FrameListener()->DefinirPassoFixo(f, ligado);
    popup->DefinirPassoFixo(f, ligado);
    // The scene takes seconds per frame, not a rate: 25 fps becomes 0.04. Zero or a negative rate
    // gives 0 instead of a division.
    cena->DefinirPassoFixo(f > 0 ? 1 / f : 0, ligado);
}
