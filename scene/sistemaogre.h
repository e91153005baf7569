#pragma once

#include <OgrePrerequisites.h>
#include <OgreRoot.h>
#include <OgreVector.h>
#include <QList>
#include <QString>
#include <vector>

namespace Ogre {
class OverlaySystem;
}
class QWidget;
class PainelOgreQt;
class Cena;

// The engine: root, plug-ins, render system and resource locations, plus the
// registry of render panels and scenes. One per process.
class SistemaOgre {
public:
    // diretorioPlugins: where the engine's plug-in libraries are.
    SistemaOgre(const Ogre::String& arquivoPlugins, const Ogre::String& arquivoConfiguracao,
                const Ogre::String& arquivoLog, const Ogre::String& diretorioPlugins = QUORVANE_DIR_PLUGINS);
    ~SistemaOgre();
    SistemaOgre(const SistemaOgre&) = delete;
    SistemaOgre& operator=(const SistemaOgre&) = delete;

    static SistemaOgre* Instancia();

    Ogre::Root* Root() const { return root; }
    Ogre::OverlaySystem* SistemaOverlay() const { return overlays; }

    // Registers one folder (non-recursively) in "audio" or "General" by its path.
    void AdicionarLocalRecurso(const Ogre::String& caminho);
    static Ogre::String GrupoDoLocal(const Ogre::String& caminhoAbsoluto);
    void InicializarRecursos();

    // First of the two accepted render systems in the engine's order, or null.
    static Ogre::RenderSystem* EscolherSistemaRender(const Ogre::RenderSystemList& disponiveis);

    PainelOgreQt* CriarPainel(const Ogre::String& nome, QWidget* pai, bool padrao);
    Cena* CriarCena(const Ogre::String& nome, Ogre::uint16 tipoCena, bool padrao);
    Cena* CenaDefault();
    PainelOgreQt* PainelDefault();
    PainelOgreQt* Painel(const Ogre::String& nome);
    const QList<PainelOgreQt*>& Paineis() const { return paineis; }
    const QList<Cena*>& Cenas() const { return cenas; }

    // "1**2.5**3" -> {1, 2.5, 3}; any run of '*' separates, empty pieces dropped,
    // unparsable pieces give 0 (or the zero vector).
    static std::vector<Ogre::Real> ListaReais(const Ogre::String& texto);
    static std::vector<Ogre::Vector3> ListaVetores(const Ogre::String& texto);

private:
    void CarregarPlugins(const Ogre::String& diretorio);
    void EscolherSistemaRender();

    Ogre::LogManager* gerenteLog = nullptr;
    Ogre::Root* root = nullptr;
    Ogre::OverlaySystem* overlays = nullptr;
    QList<PainelOgreQt*> paineis;
    QList<Cena*> cenas;
    Cena* cenaPadrao = nullptr;
    PainelOgreQt* painelPadrao = nullptr;
};

