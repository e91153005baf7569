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
