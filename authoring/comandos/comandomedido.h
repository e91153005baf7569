#pragma once

#include <QUndoCommand>
#include <cstddef>

class QUndoStack;

// An entry of the edit history that knows about how many bytes it keeps, and can let go of
// them when the history grows past its bound (it can no longer be undone then).
class ComandoMedido : public QUndoCommand {
public:
    // Measured once: an entry does not change once pushed.
    size_t Tamanho() const
    {
        if (!medido) {
            tamanho = Medir();
            medido = true;
        }
        return tamanho;
    }
    // Keeps nothing more and is dropped by the stack when reached.
    void Descartar()
    {
        Esvaziar();
        tamanho = 0;
        medido = true;
        setObsolete(true);
    }

protected:
    virtual size_t Medir() const = 0;
    virtual void Esvaziar() = 0;

private:
    mutable size_t tamanho = 0;
    mutable bool medido = false;
};

// About what the history keeps, in bytes (entries let go of count nothing).
size_t TamanhoHistorico(const QUndoStack& pilha);
// Past `bytes`, the oldest entries let go of what they keep until it fits; the newest is
// always kept, so the last edit can be undone.
void LimitarHistorico(QUndoStack& pilha, size_t bytes);
// There is an edit to undo: the entry before the cursor still keeps what it undoes.
bool PodeDesfazer(const QUndoStack& pilha);
