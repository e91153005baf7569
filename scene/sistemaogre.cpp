/*
 * Starts the rendering engine in its constructor: log, root, overlay system, plug-ins and render
 * system, in that order, then the root without a window. Panels and scenes are created afterwards
 * and kept in two lists that the destructor empties; the default pointers refer to entries of
 * those lists. Resource folders are registered first and initialised later, once a default panel
 * exists. Errors are shown through Mensagens, and a failed plug-in or absent render system also
 * ends the program.
 */
#include "scene/sistemaogre.h"

#include "base/mensagens.h"
#include "project/propriedades.h"
#include "project/texto8.h"
#include "scene/cena.h"
#include "scene/painelogreqt.h"

#include <Ogre.h>
#include <OgreOverlaySystem.h>
#include <QCoreApplication>
#include <QFile>

namespace {
// The most recently constructed object, or null once that one is destroyed.
SistemaOgre* instancia = nullptr;

QString tr(const char* texto) { return QCoreApplication::translate("SistemaOgre", texto); }

[[noreturn]] void FalhaPlugin(const Ogre::Exception& e)
{
    Mensagens::Critico(tr("Erro ao carregar plugin"), Latin1(e.getDescription()), QMessageBox::Abort);
    Mensagens::Encerrar(1);
}
} // namespace


SistemaOgre::SistemaOgre(const Ogre::String& arquivoPlugins, const Ogre::String& arquivoConfiguracao,
                         const Ogre::String& arquivoLog, const Ogre::String& diretorioPlugins)
{
    // Set before the engine starts, so code reached during construction can already call
    // Instancia(), though root is still null at this point.
    instancia = this;
    // Our own log manager: the log goes to the file only, not to the console.
    if (!Ogre::LogManager::getSingletonPtr()) {
        // Ogre::Root adopts an existing log manager instead of creating one, so this has to
        // precede it. When another already exists, gerenteLog stays null and the destructor
        // deletes nothing for it.
        gerenteLog = new Ogre::LogManager();
        gerenteLog->createLog(arquivoLog, true, false, false);
    }
    root = new Ogre::Root(arquivoPlugins, arquivoConfiguracao, arquivoLog);
    // The overlay system registers the overlay and font script loaders, so it must
    // exist before the resource groups are initialised.
    overlays = new Ogre::OverlaySystem();
    CarregarPlugins(diretorioPlugins);
    EscolherSistemaRender();
    // With false no window is opened here; a render system must already have been set.
    root->initialise(false, "OGRE Render Window");
}

SistemaOgre::~SistemaOgre()
{
    // Render windows (and their viewports) go first, then the scenes whose
    // cameras they showed, then the root.
    qDeleteAll(paineis);
    paineis.clear();
    qDeleteAll(cenas);
    cenas.clear();
    delete overlays;
    delete root;
    // The root still writes to the log while shutting down, so the log manager outlives it.
    delete gerenteLog;
    // If a newer object has taken the place, its registration is kept.
    if (instancia == this)
        instancia = nullptr;
}

SistemaOgre* SistemaOgre::Instancia() { return instancia; }

void SistemaOgre::CarregarPlugins(const Ogre::String& diretorio)
{
    const Ogre::String base = diretorio + "/";
    try {
        // loadPlugin throws when the library cannot be loaded. A Direct3D 9 failure is absorbed
        // and OpenGL is tried; if that fails too, the program ends.
        root->loadPlugin(base + "RenderSystem_Direct3D9");
    } catch (const Ogre::Exception&) {
        try {
            root->loadPlugin(base + "RenderSystem_GL");
        } catch (const Ogre::Exception& e) {
            FalhaPlugin(e);
        }
    }
    try {
        root->loadPlugin(base + "Plugin_ParticleFX");
        // The Cg program manager exists only on some platforms.
        if (QFile::exists(QString::fromLocal8Bit((base + "Plugin_CgProgramManager.so").c_str())))
            root->loadPlugin(base + "Plugin_CgProgramManager");
        else
            Ogre::LogManager::getSingleton().logMessage(
                "Plugin_CgProgramManager não existe nesta plataforma; não foi carregado.");
        // PNG reading and writing (captures, textures).
        root->loadPlugin(base + "Codec_STBI");
    } catch (const Ogre::Exception& e) {
        FalhaPlugin(e);
    }
}

Ogre::RenderSystem* SistemaOgre::EscolherSistemaRender(const Ogre::RenderSystemList& disponiveis)
{
    // Names must match in full, so "OpenGL 3+ Rendering Subsystem" is passed over. The list's
    // order decides: with OpenGL ahead of Direct3D 9, OpenGL is returned.
    for (Ogre::RenderSystem* rs : disponiveis)
        if (rs->getName() == "Direct3D9 Rendering Subsystem" || rs->getName() == "OpenGL Rendering Subsystem")
            return rs;
    return nullptr;
}

void SistemaOgre::EscolherSistemaRender()
{
    Ogre::RenderSystem* rs = EscolherSistemaRender(root->getAvailableRenderers());
    if (!rs) {
        Mensagens::Critico(tr("Erro ao carregar plugin"),
                           tr("Nenhum sistema de renderização OpenGL ou Direct3D 9 está disponível."),
                           QMessageBox::Abort);
        Mensagens::Encerrar(1);
    }
    root->setRenderSystem(rs);
    rs->validateConfigOptions();
}

Ogre::String SistemaOgre::GrupoDoLocal(const Ogre::String& caminhoAbsoluto)
{
    Ogre::String caminho = caminhoAbsoluto;
    std::replace(caminho.begin(), caminho.end(), '\\', '/');
    Ogre::String minusculo = caminho;
    Ogre::StringUtil::toLowerCase(minusculo);
    if (Ogre::StringUtil::endsWith(minusculo, "audio", false) || Ogre::StringUtil::match(caminho, "*/audio/*", true))
        return "audio";
    return Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
}

void SistemaOgre::AdicionarLocalRecurso(const Ogre::String& caminho)
{
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(caminho, "FileSystem", GrupoDoLocal(caminho),
                                                                   false);
}

void SistemaOgre::InicializarRecursos()
{
    // Initialising the groups parses scripts and may create graphics resources, which need the
    // context that a window brings. Without a default panel nothing is initialised and the caller
    // just gets the message.
    if (!painelPadrao) {
        Mensagens::Critico(tr("Erro no carregamento de recursos"),
                           tr("Deve-se criar uma janela Ogre antes de inicializar os recursos."));
        return;
    }
    try {
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    } catch (const Ogre::ItemIdentityException& e) {
        // Abort ends the program; Ignore returns, keeping what was initialised before the
        // exception. Other exception types pass through to the caller.
        if (Mensagens::Critico(tr("Erro de recurso duplicado"), Latin1(e.getDescription()),
                               QMessageBox::Abort | QMessageBox::Ignore) == QMessageBox::Abort)
            Mensagens::Encerrar(1);
    }
}

PainelOgreQt* SistemaOgre::CriarPainel(const Ogre::String& nome, QWidget* pai, bool padrao)
{
    auto* painel = new PainelOgreQt(nome, pai);
    paineis.append(painel);
    // A later default replaces the earlier one, which stays in the list.
    if (padrao)
        painelPadrao = painel;
    return painel;
}

Cena* SistemaOgre::CriarCena(const Ogre::String& nome, Ogre::uint16 tipoCena, bool padrao)
{
    auto* cena = new Cena(nome, tipoCena, this);
    cenas.append(cena);
    if (padrao)
        cenaPadrao = cena;
    return cena;
}

Cena* SistemaOgre::CenaDefault()
{
    // The message does not stop the call: null is still returned, so callers must check it.
    if (!cenaPadrao)
        Mensagens::Critico(tr("Erro de ponteiro nulo"), tr("Não existe uma cena Default. Será retornado NULL"));
    return cenaPadrao;
}

PainelOgreQt* SistemaOgre::PainelDefault()
{
    if (!painelPadrao)
        Mensagens::Critico(tr("Erro de ponteiro nulo"), tr("Não existe um painel Default. Será retornado NULL"));
    return painelPadrao;
}

PainelOgreQt* SistemaOgre::Painel(const Ogre::String& nome)
{
    // Names are not checked for duplicates on creation; the first panel created with the name
    // wins.
    for (PainelOgreQt* p : paineis)
        if (p->Nome() == nome)
            return p;
    Mensagens::Critico(tr("Erro de nome"),
                       tr("Não existe um painel como o nome ") + Latin1(nome) + tr(". Será retornado NULL"));
    return nullptr;
}

std::vector<Ogre::Real> SistemaOgre::ListaReais(const Ogre::String& texto)
{
    std::vector<Ogre::Real> valores;
    // Text that is empty or holds nothing but '*' gives an empty list.
    for (const Ogre::String& parte : Ogre::StringUtil::split(texto, "*"))
        if (!parte.empty())
            valores.push_back(Propriedades::LerReal(parte));
    return valores;
}

std::vector<Ogre::Vector3> SistemaOgre::ListaVetores(const Ogre::String& texto)
{
    std::vector<Ogre::Vector3> valores;
    // Splitting happens at '*' alone, so the separators inside a vector reach LerVetor intact.
    for (const Ogre::String& parte : Ogre::StringUtil::split(texto, "*"))
        if (!parte.empty())
            valores.push_back(Propriedades::LerVetor(parte));
    return valores;
}
