#pragma once

#include <QWidget>
#include <memory>

class Cena;
class HistoricoEdicao;
class PainelOgreQt;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

// "Configuração da cena": exact values for the selected parts (position, orientation
// or scale by the pivot's operation, transparency, contour, skeleton pose) and for the
// camera, applied to every selected part at once; the frame rate on request.
class FormManipulacao : public QWidget {
    Q_OBJECT

public:
    FormManipulacao(Cena* cena, PainelOgreQt* painel, QWidget* pai = nullptr);
    ~FormManipulacao() override;

    // Edits are recorded there (scale excepted), when set.
    void DefinirHistorico(HistoricoEdicao* h) { historico = h; }
    // 1 move, 2 rotate, 3 scale.
    void DefinirOperacao(int modo);
    int Operacao() const { return operacao; }

    void AtualizarTransformacao();
    // The fields of one kind of value the history restored ("TRANSLACAO", "CAMERA"...).
    void AtualizarRestaurado(const QString& tipo);
    void AtualizarCamera();
    void AtualizarTransparencia();
    void AtualizarContorno();
    void AtualizarSkeleton();
    // All five, as the scene asks after any change.
    void Atualizar();
    // After a frame: the camera fields follow the camera wherever it went (walking,
    // paths, framing), unless the author is typing in one of them.
    void AcompanharCamera();

public slots:
    void on_doubleSpinBoxX_editingFinished() { EditarTransformacao(0); }
    void on_doubleSpinBoxY_editingFinished() { EditarTransformacao(1); }
    void on_doubleSpinBoxZ_editingFinished() { EditarTransformacao(2); }
    void on_doubleSpinBoxW_editingFinished() { EditarTransformacao(3); }
    void on_doubleSpinBoxCameraX_editingFinished() { EditarCamera(0); }
    void on_doubleSpinBoxCameraY_editingFinished() { EditarCamera(1); }
    void on_doubleSpinBoxCameraZ_editingFinished() { EditarCamera(2); }
    void on_doubleSpinBoxTransparencia_editingFinished();
    void on_comboBoxContorno_activated(int indice);
    void on_comboBoxSkeleton_activated(int indice);
    void on_doubleSpinBoxSkeleton_editingFinished();
    void on_checkBoxFPS_stateChanged(int estado);

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    void EditarTransformacao(int eixo);
    void EditarCamera(int eixo);
    void PosarSkeleton();
    QDoubleSpinBox* Spin(const char* nome, double minimo, double maximo, int decimais);

    Cena* cena;
    PainelOgreQt* painel;
    HistoricoEdicao* historico = nullptr;
    int operacao = 1;
    int timerFPS = 0;
    float ultimo[4] = {0, 0, 0, 0};
    float ultimaTransparencia = 0, ultimaPosicaoSkeleton = 0;
    float ultimaCamera[3] = {0, 0, 0};
    int ultimoContorno = -1, ultimoSkeleton = 0;
    struct OuvinteQuadros;
    std::unique_ptr<OuvinteQuadros> ouvinteQuadros;

    QDoubleSpinBox* transformacao[4];
    QDoubleSpinBox* camera[3];
    QDoubleSpinBox* doubleSpinBoxTransparencia;
    QComboBox* comboBoxContorno;
    QComboBox* comboBoxSkeleton;
    QDoubleSpinBox* doubleSpinBoxSkeleton;
    QCheckBox* checkBoxFPS;
    QLabel* labelFPS;
    QLabel* labelFPSMedia;
};
