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

// The pending timer holds the only reference to the attempt: no cycle, nothing leaks.
struct TentativaDialogo : std::enable_shared_from_this<TentativaDialogo> {
    std::function<void(QDialog*)> f;
    void operator()()
    {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            f(d);
        else
            QTimer::singleShot(10, [proxima = shared_from_this()] { (*proxima)(); });
    }
};

inline void QuandoAbrir(std::function<void(QDialog*)> f)
{
    auto t = std::make_shared<TentativaDialogo>();
    t->f = std::move(f);
    QTimer::singleShot(0, [t] { (*t)(); });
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
