#pragma once

// Runs `f` on the modal dialog once it is open (it is open inside exec()).
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

inline void QuandoAbrir(std::function<void(QDialog*)> f)
{
    auto tentar = std::make_shared<std::function<void()>>();
    *tentar = [f, tentar] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            f(d);
        else
            QTimer::singleShot(10, *tentar);
    };
    QTimer::singleShot(0, *tentar);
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
