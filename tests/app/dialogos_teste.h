#pragma once

// Runs `f` on the modal dialog once it is open (it is open inside exec()).
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The pending timer holds the only reference to the attempt: no cycle, nothing leaks.
struct TentativaDialogo : std::enable_shared_from_this<TentativaDialogo> {
    std::function<void(QDialog*)> f;
    bool cancelada = false;
    void operator()()
    {
        if (cancelada)
            return;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            f(d);
        else
            QTimer::singleShot(10, [proxima = shared_from_this()] { (*proxima)(); });
    }
};

// The answers still waiting for their dialogs.
inline std::vector<std::weak_ptr<TentativaDialogo>>& TentativasPendentes()
{
    static std::vector<std::weak_ptr<TentativaDialogo>> pendentes;
    return pendentes;
}

inline void QuandoAbrir(std::function<void(QDialog*)> f)
{
    auto t = std::make_shared<TentativaDialogo>();
    t->f = std::move(f);
    TentativasPendentes().push_back(t);
    QTimer::singleShot(0, [t] { (*t)(); });
}

// At a test's end: an answer whose dialog never opened fails the test and is dropped, so
// it cannot answer a later test's dialog. Returns how many were left.
inline int DescartarRespostasPendentes()
{
    int restantes = 0;
    for (const auto& w : TentativasPendentes())
        if (auto t = w.lock(); t && !t->cancelada) {
            t->cancelada = true;
            ++restantes;
        }
    TentativasPendentes().clear();
    return restantes;
}

// Answers every modal dialog that opens while it lives, counting them.
class Respostas {
public:
    explicit Respostas(std::function<void(QDialog*, int)> f) : f(std::move(f))
    {
        QObject::connect(&relogio, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d == ultimo)
                return;
            ultimo = d;
            this->f(d, vezes++);
            if (d->isVisible() && QApplication::activeModalWidget() == d)
                return;
            ultimo = nullptr;
        });
        relogio.start(5);
    }
    int vezes = 0;

private:
    std::function<void(QDialog*, int)> f;
    QTimer relogio;
    QDialog* ultimo = nullptr;
};

// A dialog's child by object name (a test failure when it is missing).
template <typename T>
T* Em(QWidget* w, const char* nome)
{
    T* r = w->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(r, nullptr) << nome;
    return r;
}

// Types into a field as a user does, replacing what it held, and leaves it with Tab.
inline void Digitar(QWidget* campo, const QString& texto)
{
    if (auto* s = qobject_cast<QAbstractSpinBox*>(campo))
        s->selectAll();
    else if (auto* l = qobject_cast<QLineEdit*>(campo))
        l->selectAll();
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Tab);
}

// Presses the dialog's OK button.
inline void Ok(QDialog* d)
{
    QTest::mouseClick(Em<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}
