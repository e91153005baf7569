// The main window's commands. Settings: camera speed, ambient sound, video, background and sky, the grid, autosave and language.
#include "app/interfaceprincipal.h"

#include "app/autosalvamento.h"
#include "app/formconfigsomambiente.h"
#include "app/formconfigvelocidadecamera.h"
#include "app/formconfigvideo.h"
#include "app/idioma.h"

#include <cmath>
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "base/preferencias.h"
#include "playback/controladorprojeto.h"
#include "playback/painelpopup.h"
#include "project/nomerecurso.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/guiascena.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <QCoreApplication>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
} // namespace

// The form is loaded with the camera's present speeds before it opens, and the camera is written
// to only after Accepted, so a cancelled dialog leaves the speeds as they were.
void InterfacePrincipal::on_actionConfigVelocidadeCamera_triggered()
{
    if (!camera)
        return;
    formVelocidadeCamera->DefinirValores(camera->Translacao(), camera->Rotacao(), camera->FatorAcelerado());
    if (formVelocidadeCamera->exec() == QDialog::Accepted)
        camera->DefinirVelocidades(Ogre::Real(formVelocidadeCamera->Translacao()),
                                   Ogre::Real(formVelocidadeCamera->Rotacao()),
                                   Ogre::Real(formVelocidadeCamera->FatorAcelerado()));
}

void InterfacePrincipal::on_actionSomAmbiente_triggered()
{
    if (!camera)
        return;
    QStringList arquivos;
    // Ogre throws when asked to list a group that does not exist, so the group is looked for
    // first; without it the dialog still opens, with an empty list.
    if (Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("audio")) {
        const Ogre::StringVectorPtr nomes = Ogre::ResourceGroupManager::getSingleton().listResourceNames("audio", false);
        for (const Ogre::String& n : *nomes)
            arquivos << NomeRecurso::Exibicao(n);
    }
    formSomAmbiente->PreencherArquivos(arquivos);
    if (formSomAmbiente->exec() != QDialog::Accepted)
        return;
    camera->DefinirSomAmbiente(formSomAmbiente->Arquivo().toLatin1().toStdString());
    camera->AtivarSomAmbiente(formSomAmbiente->Habilitado());
    camera->VolumeSomAmbiente(float(formSomAmbiente->Volume()));
}

// ---- video and images

void InterfacePrincipal::on_actionConfigVideo_triggered()
{
    // The window's own members hold both values between openings of the dialog; they change only
    // when it is accepted.
    formConfigVideo->DefinirValores(int(quadrosPorSegundo), taxaBits);
    if (formConfigVideo->exec() == QDialog::Accepted) {
        quadrosPorSegundo = formConfigVideo->FPS();
        taxaBits = formConfigVideo->TaxaBits();
    }
}

void InterfacePrincipal::on_actionExibirGuias_triggered(bool marcado)
{
    // The preference keeps what was ticked even when the guides cannot show now. Ticked outside
    // ModoAutoria, true is stored but Mostrar gets false.
    Preferencias().setValue(QStringLiteral("vista/guias"), marcado);
    guias->Mostrar(marcado && modo == ModoAutoria);
}

void InterfacePrincipal::on_actionAutosalvamento_triggered()
{
    // Minutes, in ascending order, with 0 for off. The loop below and the final lookup both depend
    // on the order, and each label has the same index as its number here.
    static const int minutos[] = {0, 1, 2, 5, 10, 15};
    QStringList itens;
    int atual = 0;
    for (int i = 0; i < int(std::size(minutos)); ++i) {
        itens << (minutos[i] == 0 ? T("Desligado") : minutos[i] == 1 ? T("A cada minuto") : T("A cada %1 minutos").arg(minutos[i]));
        // The last choice not above the current interval wins, so an interval between two choices
        // falls to the lower one. With 400 seconds, 0, 60, 120 and 300 pass and 600 does not, so
        // index 3, five minutes, is preselected.
        if (minutos[i] * 60 <= Autosalvamento::Intervalo())
            atual = i;
    }
    bool ok = false;
    const QString escolhido = Mensagens::Item(this, T("Salvamento automático"),
                                              T("Guardar uma cópia da lição não salva, para recuperá-la se o programa "
                                                "fechar sem salvar:"),
                                              itens, &ok, atual);
    if (!ok || !itens.contains(escolhido))
        return;
    // The label's position leads back to the minutes: index 4 gives 10, stored as 600 seconds. The
    // interval is stored before Reiniciar, so that a restart which reads it finds the new one.
    Autosalvamento::DefinirIntervalo(minutos[itens.indexOf(escolhido)] * 60);
    autosalvamento->Reiniciar();
}

void InterfacePrincipal::on_actionIdioma_triggered()
{
    const QStringList itens = {QStringLiteral("Português"), QStringLiteral("English")};
    bool ok = false;
    const QString escolhido = Mensagens::Item(this, T("Idioma"), T("Idioma da interface:"), itens, &ok,
                                              Idioma::Atual() == Idioma::Ingles ? 1 : 0);
    if (!ok || !itens.contains(escolhido))
        return;
    const Idioma::Lingua nova = escolhido == itens[1] ? Idioma::Ingles : Idioma::Portugues;
    // Compared before Definir, because afterwards Atual could already answer with the new language
    // and the notice about the next start would not appear.
    const bool muda = nova != Idioma::Atual();
    Idioma::Definir(nova);
    if (muda)
        Mensagens::Informacao(T("Idioma"), T("O idioma escolhido vale a partir da próxima vez que o programa for aberto."));
}

void InterfacePrincipal::on_actionNotaMinima_triggered()
{
    // A negative mark means that the lesson has none, and it is shown as an empty field; an empty
    // field accepted below becomes -1 again.
    const double atual = controlador->Documento().NotaMinima();
    bool ok = false;
    const QString texto =
        Mensagens::Texto(this, T("Nota mínima"), T("Porcentagem dos pontos para ser aprovado (vazio: sem nota mínima):"),
                         atual < 0 ? QString() : QString::number(atual), &ok)
            .trimmed();
    if (!ok)
        return;
    double nota = -1;
    if (!texto.isEmpty()) {
        bool numero = false;
        nota = QString(texto).remove(QLatin1Char('%')).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&numero);
        if (!numero || !std::isfinite(nota) || nota < 0 || nota > 100) {
            Mensagens::Aviso(T("Nota mínima"), T("A nota mínima é uma porcentagem de 0 a 100."));
            return;
        }
    }
    projeto->MudarNotaMinima(nota);
}

void InterfacePrincipal::on_actionMudarCorFundo_triggered()
{
    const Ogre::ColourValue atual = camera->CorFundo();
    const QColor c = Mensagens::Cor(QColor::fromRgbF(atual.r, atual.g, atual.b, atual.a), this, T("Cor de fundo"), true);
    if (!c.isValid())
        return;
    // Opened only once a valid colour is chosen, so a cancelled dialog starts no edit. It lives to
    // the end of the method and covers the change below.
    const WidgetProjeto::Edicao edicao(projeto, T("mudar cor de fundo"));
    // The alpha picked in the dialog is not used: the background is stored fully opaque.
    camera->DefinirCorFundo(Ogre::ColourValue(float(c.redF()), float(c.greenF()), float(c.blueF()), 1.0f));
    // The background is saved with the project.
    projeto->DefinirModificado(true);
}

void InterfacePrincipal::on_actionExibirCeu_triggered(bool marcado)
{
    const WidgetProjeto::Edicao edicao(projeto, marcado ? T("exibir céu") : T("esconder céu"));
    if (!cena->MostrarCeu(marcado)) {
        Mensagens::Informacao(T("Material"), T("Não existe o material Ceu1, portanto o céu não será aplicado."));
        // Unticking the action from code would emit its change signals; the blocker holds them
        // back while the tick returns to match the missing sky. Leaving here also skips marking
        // the project as modified.
        const QSignalBlocker bloqueio(acoes.exibirCeu);
        acoes.exibirCeu->setChecked(false);
        return;
    }
    projeto->DefinirModificado(true);
}
