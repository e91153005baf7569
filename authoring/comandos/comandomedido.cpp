#include "authoring/comandos/comandomedido.h"

#include <QUndoStack>

namespace {
// Entries the history did not make itself: a few names and values.
constexpr size_t kTamanhoOutro = 256;

size_t TamanhoEntrada(const QUndoCommand* c)
{
    if (c->isObsolete())
        return 0;
    const auto* m = dynamic_cast<const ComandoMedido*>(c);
    return m ? m->Tamanho() : kTamanhoOutro;
}
} // namespace

size_t TamanhoHistorico(const QUndoStack& pilha)
{
    size_t n = 0;
    for (int i = 0; i < pilha.count(); ++i)
        n += TamanhoEntrada(pilha.command(i));
    return n;
}

void LimitarHistorico(QUndoStack& pilha, size_t bytes)
{
    size_t total = TamanhoHistorico(pilha);
    // Only entries behind the cursor go, oldest first: a redo ahead stays whole.
    for (int i = 0; total > bytes && i < pilha.index() - 1; ++i) {
        auto* m = dynamic_cast<ComandoMedido*>(const_cast<QUndoCommand*>(pilha.command(i)));
        if (!m || m->isObsolete())
            continue;
        total -= m->Tamanho();
        m->Descartar();
    }
}

bool PodeDesfazer(const QUndoStack& pilha)
{
    return pilha.canUndo() && !pilha.command(pilha.index() - 1)->isObsolete();
}
