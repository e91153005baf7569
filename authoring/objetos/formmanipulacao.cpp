/*
 * Shows the values of the selected parts and of the default camera in fields, and applies to them
 * what the user types. The Atualizar methods go from the scene to the fields; the Editar methods
 * and the on_ slots go the other way, between an opening and a closing call to the history when
 * one is set. Both directions leave the value in an "ultimo" member, against which the next edit
 * is compared. The selection is asked of the pivot each time, so no part pointers are held between
 * calls. A frame listener keeps the camera fields following the view.
 */
#include "authoring/objetos/formmanipulacao.h"

#include "authoring/historico/historicoedicao.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreFrameListener.h>
#include <OgreRoot.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimerEvent>
#include <cmath>

namespace {
// Returns a copy, empty when there is no scene or pivot, so callers loop without null checks and
// are not disturbed if a change to a part alters the pivot's own list.
std::vector<ObjetoCena*> Selecao(const Cena* cena)
{
    const PivoManipulacao* pivo = cena ? cena->Pivo() : nullptr;
    return pivo ? pivo->Selecao() : std::vector<ObjetoCena*>();
}

// A field's edit counts only when it changed what was kept (the kept float widened).
bool Mudou(double valor, float guardado) { return valor != double(guardado); }
} // namespace

FormManipulacao::FormManipulacao(Cena* cena, PainelOgreQt* painel, QWidget* pai)
    : QWidget(pai), cena(cena), painel(painel)
{
    setObjectName(QStringLiteral("FormManipulacao"));
    setWindowTitle(tr("Manipulação"));
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    externo->addWidget(rolagem);
    auto* conteudo = new QWidget(rolagem);
    rolagem->setWidget(conteudo);
    auto* linha = new QHBoxLayout(conteudo);

    auto* grupoObjeto = new QGroupBox(tr("Objetos selecionados"), conteudo);
    auto* g = new QGridLayout(grupoObjeto);
    const char* nomes[] = {"doubleSpinBoxX", "doubleSpinBoxY", "doubleSpinBoxZ", "doubleSpinBoxW"};
    const char* rotulos[] = {"X", "Y", "Z", "w"};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QString::fromLatin1(rotulos[i]), grupoObjeto), 0, 2 * i);
        transformacao[i] = Spin(nomes[i], -100000, 100000, 4);
        g->addWidget(transformacao[i], 0, 2 * i + 1);
    }
    g->addWidget(new QLabel(tr("Transparência"), grupoObjeto), 1, 0, 1, 2);
    doubleSpinBoxTransparencia = Spin("doubleSpinBoxTransparencia", 0, 100, 3);
    doubleSpinBoxTransparencia->setSuffix(QStringLiteral("%"));
    g->addWidget(doubleSpinBoxTransparencia, 1, 2, 1, 2);
    g->addWidget(new QLabel(tr("Contorno"), grupoObjeto), 1, 4);
    comboBoxContorno = new QComboBox(grupoObjeto);
    comboBoxContorno->setObjectName(QStringLiteral("comboBoxContorno"));
    comboBoxContorno->addItems({tr("Nenhum"), tr("Verde"), tr("Vermelho")});
    g->addWidget(comboBoxContorno, 1, 5, 1, 3);
    g->addWidget(new QLabel(tr("Skeleton"), grupoObjeto), 2, 0, 1, 2);
    comboBoxSkeleton = new QComboBox(grupoObjeto);
    comboBoxSkeleton->setObjectName(QStringLiteral("comboBoxSkeleton"));
    g->addWidget(comboBoxSkeleton, 2, 2, 1, 2);
    g->addWidget(new QLabel(tr("Posição Skeleton"), grupoObjeto), 2, 4);
    doubleSpinBoxSkeleton = Spin("doubleSpinBoxSkeleton", 0, 100, 3);
    g->addWidget(doubleSpinBoxSkeleton, 2, 5, 1, 3);
    linha->addWidget(grupoObjeto);

    auto* grupoCamera = new QGroupBox(tr("Câmera"), conteudo);
    auto* gc = new QGridLayout(grupoCamera);
    const char* nomesCamera[] = {"doubleSpinBoxCameraX", "doubleSpinBoxCameraY", "doubleSpinBoxCameraZ"};
    // One above the other: the dock is wide but low.
    for (int i = 0; i < 3; ++i) {
        gc->addWidget(new QLabel(QString::fromLatin1(rotulos[i]), grupoCamera), i, 0);
        camera[i] = Spin(nomesCamera[i], -100000, 100000, 3);
        gc->addWidget(camera[i], i, 1);
    }
    linha->addWidget(grupoCamera);

    auto* fps = new QVBoxLayout;
    checkBoxFPS = new QCheckBox(tr("Mostrar FPS"), conteudo);
    checkBoxFPS->setObjectName(QStringLiteral("checkBoxFPS"));
    labelFPS = new QLabel(tr("FPS atual:"), conteudo);
    labelFPS->setObjectName(QStringLiteral("labelFPS"));
    labelFPSMedia = new QLabel(tr("FPS médio:"), conteudo);
    labelFPSMedia->setObjectName(QStringLiteral("labelFPSMedia"));
    labelFPS->hide();
    labelFPSMedia->hide();
    fps->addWidget(checkBoxFPS);
    fps->addWidget(labelFPS);
    fps->addWidget(labelFPSMedia);
    fps->addStretch();
    linha->addLayout(fps);
    linha->addStretch();

    // The slots are matched by object name, so every field must already exist and be named.
    QMetaObject::connectSlotsByName(this);
    // Position is the starting mode; the call sets the ranges and fills the kept values before any
    // edit can come in.
    DefinirOperacao(1);
    // Registered last, since a frame ending from here on reads the camera fields. Ogre::Root must
    // already exist.
    ouvinteQuadros = std::make_unique<OuvinteQuadros>(this);
}

// Registers itself with the engine for as long as it lives. The form owns it, so the form pointer
// stays valid in every callback.
struct FormManipulacao::OuvinteQuadros : Ogre::FrameListener {
    explicit OuvinteQuadros(FormManipulacao* f) : form(f) { Ogre::Root::getSingleton().addFrameListener(this); }
    ~OuvinteQuadros() override
    {
        // The engine may have been shut down before the form is destroyed; then there is nothing
        // to unregister from.
        if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
            root->removeFrameListener(this);
    }
    bool frameEnded(const Ogre::FrameEvent&) override
    {
        form->AcompanharCamera();
        // Returning false would end Ogre's rendering loop.
        return true;
    }
    FormManipulacao* form;
};

// Defined here, where OuvinteQuadros is a complete type, because the unique_ptr has to delete it.
FormManipulacao::~FormManipulacao() = default;

// Runs after every frame, so it writes to the fields only when the camera has visibly moved.
void FormManipulacao::AcompanharCamera()
{
    CameraCena* c = cena ? cena->CameraPadrao() : nullptr;
    if (!c)
        return;
    // While any camera field has the focus, all three stay as they are; otherwise a moving camera
    // would overwrite a number being typed.
    for (const QDoubleSpinBox* s : camera)
        if (s->hasFocus())
            return;
    const Ogre::Vector3 p = c->NoCamera()->_getDerivedPosition();
    // Half of the last of the three decimals shown. A camera at 1.2344 shows as 1.234 and is left
    // alone, being 0.0004 away; at 1.2346 the gap is 0.0006 and the fields are refreshed.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(double(p[i]) - camera[i]->value()) >= 0.0005) {
            AtualizarCamera();
            return;
        }
}

QDoubleSpinBox* FormManipulacao::Spin(const char* nome, double minimo, double maximo, int decimais)
{
    auto* s = new QDoubleSpinBox(this);
    s->setObjectName(QString::fromLatin1(nome));
    s->setDecimals(decimais);
    s->setRange(minimo, maximo);
    // valueChanged then waits for the end of typing instead of firing on each key.
    s->setKeyboardTracking(false);
    return s;
}

// Mode 1 edits position, 2 orientation as a quaternion and 3 scale, all through the same fields.
// The limits are changed before the values are loaded: a position of 250 read under the
// orientation limits would be cut to 1.
void FormManipulacao::DefinirOperacao(int modo)
{
    operacao = modo;
    // Quaternion components lie between -1 and 1 and get seven decimals; scale may not go below
    // zero.
    const double minimo = modo == 2 ? -1 : modo == 3 ? 0 : -100000;
    const double maximo = modo == 2 ? 1 : 100000;
    const int decimais = modo == 2 ? 7 : modo == 3 ? 3 : 4;
    for (QDoubleSpinBox* s : transformacao) {
        s->setDecimals(decimais);
        s->setRange(minimo, maximo);
    }
    transformacao[3]->setEnabled(modo == 2);
    // w means something only for an orientation.
    if (modo != 2)
        transformacao[3]->setValue(0);
    AtualizarTransformacao();
}

void FormManipulacao::Atualizar()
{
    AtualizarTransformacao();
    AtualizarCamera();
    AtualizarTransparencia();
    AtualizarContorno();
    AtualizarSkeleton();
}

// Fills the fields only for a single selected part; with none or several they keep what they show.
// Position and orientation are world values, while scale is the node's own, relative to its
// parent.
void FormManipulacao::AtualizarTransformacao()
{
    const std::vector<ObjetoCena*> s = Selecao(cena);
    if (s.size() == 1) {
        const Ogre::SceneNode* no = s[0]->No();
        if (operacao == 2) {
            const Ogre::Quaternion q = no->_getDerivedOrientation();
            transformacao[0]->setValue(q.x);
            transformacao[1]->setValue(q.y);
            transformacao[2]->setValue(q.z);
            transformacao[3]->setValue(q.w);
        } else {
            const Ogre::Vector3 v = operacao == 3 ? no->getScale() : no->_getDerivedPosition();
            for (int i = 0; i < 3; ++i)
                transformacao[i]->setValue(v[i]);
        }
    }
    // Read back from the fields rather than from the part, so the kept values carry the field's
    // rounding and limits. This also runs without a single selection, since a change of mode may
    // have cut the numbers shown.
    for (int i = 0; i < 4; ++i)
        ultimo[i] = float(transformacao[i]->value());
}

void FormManipulacao::AtualizarCamera()
{
    CameraCena* c = cena ? cena->CameraPadrao() : nullptr;
    if (!c)
        return;
    const Ogre::Vector3 p = c->NoCamera()->_getDerivedPosition();
    for (int i = 0; i < 3; ++i) {
        camera[i]->setValue(p[i]);
        // Taken from the field after rounding to three decimals, not from the camera itself.
        ultimaCamera[i] = float(camera[i]->value());
    }
}

void FormManipulacao::AtualizarTransparencia()
{
    const std::vector<ObjetoCena*> s = Selecao(cena);
    // A group has no transparency of its own: its box's see-through look is only how groups are drawn.
    doubleSpinBoxTransparencia->setValue(s.empty() || s[0]->Tipo() == ObjetoCena::Grupo ? 0 : s[0]->ObterTransparencia() * 100);
    ultimaTransparencia = float(doubleSpinBoxTransparencia->value());
}

void FormManipulacao::AtualizarContorno()
{
    const std::vector<ObjetoCena*> s = Selecao(cena);
    int indice = 0;
    if (!s.empty() && s[0]->Contorno())
        indice = s[0]->CorContorno() == 2 ? 2 : 1;
    comboBoxContorno->setCurrentIndex(indice);
    ultimoContorno = indice;
}

void FormManipulacao::AtualizarSkeleton()
{
    // Cleared before the test, so an empty selection leaves no animation names from the previous
    // part.
    comboBoxSkeleton->clear();
    const std::vector<ObjetoCena*> s = Selecao(cena);
    if (s.empty())
        return;
    comboBoxSkeleton->addItem(tr("Nenhum"));
    const ObjetoCena* o = s[0];
    // A part may have no entity, and an entity without animations has no state set; then "Nenhum"
    // is the only entry.
    if (o->Entidade() && o->Entidade()->getAllAnimationStates())
        for (const auto& [n, estado] : o->Entidade()->getAllAnimationStates()->getAnimationStates())
            comboBoxSkeleton->addItem(QString::fromLatin1(n.c_str()));
    const int i = comboBoxSkeleton->findText(QString::fromLatin1(o->NomeSkeleton().c_str()),
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An animation name that the entity does not have falls back to "Nenhum".
    comboBoxSkeleton->setCurrentIndex(o->NomeSkeleton().empty() || i < 0 ? 0 : i);
    doubleSpinBoxSkeleton->setValue(o->TempoSkeleton());
    ultimoSkeleton = comboBoxSkeleton->currentIndex();
    ultimaPosicaoSkeleton = float(doubleSpinBoxSkeleton->value());
}

// Applies one field to every selected part, with eixo 0 to 3 for X, Y, Z and w. The other
// components stay each part's own: typing X = 10 for parts at (1, 2, 3) and (4, 5, 6) gives (10,
// 2, 3) and (10, 5, 6).
void FormManipulacao::EditarTransformacao(int eixo)
{
    const double valor = transformacao[eixo]->value();
    if (!Mudou(valor, ultimo[eixo]) || (eixo == 3 && operacao != 2))
        return;
    const std::vector<ObjetoCena*> s = Selecao(cena);
    // Each typed value is one edit: a move, a turn or a scale.
    auto registrar = [this](bool abrir) {
        if (!historico)
            return;
        if (operacao == 1)
            historico->RegistrarTranslacao(abrir);
        else if (operacao == 2)
            historico->RegistrarRotacao(abrir);
        else if (operacao == 3)
            historico->RegistrarEscala(abrir);
    };
    // One pair of calls encloses the whole loop, so a value typed for several parts is recorded as
    // one edit.
    registrar(true);
    for (ObjetoCena* o : s) {
        Ogre::SceneNode* no = o->No();
        if (operacao == 1) {
            // World position, as shown in the field; the node's local position would differ inside
            // a moved group.
            Ogre::Vector3 p = no->_getDerivedPosition();
            p[eixo] = Ogre::Real(valor);
            o->DefinirPosicao(p, false);
        } else if (operacao == 2) {
            // Starting from the identity (w = 1), typing X = 1 gives x = 1 and w = 1, which
            // normalise to about 0.7071068 each.
            Ogre::Quaternion q = no->_getDerivedOrientation();
            (eixo == 3 ? q.w : eixo == 0 ? q.x : eixo == 1 ? q.y : q.z) = Ogre::Real(valor);
            // One component typed alone: the rest of the quaternion follows to keep it a rotation.
            q.normalise();
            o->DefinirOrientacao(q);
        } else {
            Ogre::Vector3 e = no->getScale();
            e[eixo] = Ogre::Real(valor);
            o->DefinirEscala(e);
        }
    }
    registrar(false);
    ultimo[eixo] = float(valor);
    // Several parts have no single value to show, so the fields go back to zero.
    if (s.size() >= 2) {
        for (int i = 0; i < (eixo == 3 ? 4 : 3); ++i) {
            transformacao[i]->setValue(0);
            ultimo[i] = 0;
        }
    } else if (operacao == 2) {
        // The normalised values, as the part now holds them.
        AtualizarTransformacao();
    }
}

// Changes one world coordinate of the default camera and leaves the other two as they are.
void FormManipulacao::EditarCamera(int eixo)
{
    const double valor = camera[eixo]->value();
    CameraCena* c = cena ? cena->CameraPadrao() : nullptr;
    if (!c || !Mudou(valor, ultimaCamera[eixo]))
        return;
    // The camera moves and keeps looking the same way.
    const Ogre::Vector3 antes = c->NoCamera()->_getDerivedPosition();
    // Must be read before the camera is moved, since it is the view to be kept.
    const Ogre::Vector3 direcao = c->Camera()->getDerivedDirection();
    Ogre::Vector3 p = antes;
    p[eixo] = Ogre::Real(valor);
    if (historico)
        historico->RegistrarCamera(true);
    // The second point lies five units ahead along the old direction: a camera at (0, 0, 10)
    // facing -Z with X typed as 2 goes to (2, 0, 10), with (2, 0, 5) as that point.
    c->PosicionarCamera(p, p + direcao * 5);
    if (historico)
        historico->RegistrarCamera(false);
    ultimaCamera[eixo] = float(valor);
}

void FormManipulacao::on_doubleSpinBoxTransparencia_editingFinished()
{
    const double valor = doubleSpinBoxTransparencia->value();
    if (!Mudou(valor, ultimaTransparencia))
        return;
    if (historico)
        historico->RegistrarTransparencia(true);
    for (ObjetoCena* o : Selecao(cena))
        o->DefinirTransparencia(Ogre::Real(valor / 100));
    if (historico)
        historico->RegistrarTransparencia(false);
    ultimaTransparencia = float(valor);
}

void FormManipulacao::on_comboBoxContorno_activated(int indice)
{
    // activated also fires when the entry already shown is picked again, which must not leave an
    // empty edit in the history.
    if (indice == ultimoContorno || !cena || !cena->Pivo())
        return;
    if (historico)
        historico->RegistrarContorno(true);
    for (ObjetoCena* o : Selecao(cena))
        o->DefinirContorno(indice != 0, indice == 2 ? 2 : 1);
    if (historico)
        historico->RegistrarContorno(false);
    ultimoContorno = indice;
}

// Shared by the animation and position slots, as a pose needs both values and both are read from
// the fields here.
void FormManipulacao::PosarSkeleton()
{
    // The index decides, not the text, because "Nenhum" is a translated label. An empty name
    // stands for no animation.
    const std::string nome = comboBoxSkeleton->currentIndex() <= 0
                                 ? std::string()
                                 : comboBoxSkeleton->currentText().toLatin1().toStdString();
    if (historico)
        historico->RegistrarSkeleton(true);
    for (ObjetoCena* o : Selecao(cena))
        o->DefinirPosicaoSkeleton(nome, Ogre::Real(doubleSpinBoxSkeleton->value()));
    if (historico)
        historico->RegistrarSkeleton(false);
}

void FormManipulacao::on_comboBoxSkeleton_activated(int indice)
{
    if (indice == ultimoSkeleton)
        return;
    PosarSkeleton();
    // Kept only after posing, so the comparison above still sees the previous choice.
    ultimoSkeleton = indice;
}

void FormManipulacao::on_doubleSpinBoxSkeleton_editingFinished()
{
    const double valor = doubleSpinBoxSkeleton->value();
    if (!Mudou(valor, ultimaPosicaoSkeleton))
        return;
    PosarSkeleton();
    ultimaPosicaoSkeleton = float(valor);
}

void FormManipulacao::on_checkBoxFPS_stateChanged(int estado)
{
    // timerFPS is 0 while no timer runs, which prevents a second one from being started and tells
    // whether there is one to stop. The labels are renewed every 1.5 seconds.
    if (estado) {
        if (!timerFPS)
            timerFPS = startTimer(1500);
    } else if (timerFPS) {
        killTimer(timerFPS);
        timerFPS = 0;
    }
    labelFPS->setVisible(estado != 0);
    labelFPSMedia->setVisible(estado != 0);
}

void FormManipulacao::timerEvent(QTimerEvent* e)
{
    // The handler receives all of this object's timers, and the render window may not exist yet.
    if (e->timerId() != timerFPS || !painel || !painel->JanelaRender())
        return;
    const Ogre::RenderTarget::FrameStats& f = painel->JanelaRender()->getStatistics();
    // Six significant digits, so 59.94006 appears as 59.9401.
    labelFPS->setText(tr("FPS atual: ") + QString::number(f.lastFPS, 'g', 6));
    labelFPSMedia->setText(tr("FPS médio: ") + QString::number(f.avgFPS, 'g', 6));
}

// Refreshes only the fields that the restored kind of edit can have changed, together with their
// kept values. The three transform kinds share one set of fields; an unknown kind changes nothing.
void FormManipulacao::AtualizarRestaurado(const QString& tipo)
{
    if (tipo == QLatin1String("TRANSLACAO") || tipo == QLatin1String("ROTACAO") || tipo == QLatin1String("ESCALAMENTO"))
        AtualizarTransformacao();
    else if (tipo == QLatin1String("TRANSPARENCIA"))
        AtualizarTransparencia();
    else if (tipo == QLatin1String("CONTORNO"))
        AtualizarContorno();
    else if (tipo == QLatin1String("SKELETON"))
        AtualizarSkeleton();
    else if (tipo == QLatin1String("CAMERA"))
        AtualizarCamera();
}
