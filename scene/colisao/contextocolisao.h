#pragma once

#include <OgrePrerequisites.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GerenciadorColisao;
class ObjetoColisao;

// A named set of collision objects that rays are cast into.
class ContextoColisao {
public:
    struct Impacto {
        ObjetoColisao* objeto;
        float distancia;
    };

    ContextoColisao(std::string nome, const GerenciadorColisao* gerenciador) : nome(std::move(nome)), gerenciador(gerenciador) {}

    const std::string& Nome() const { return nome; }
    ObjetoColisao* Adicionar(std::unique_ptr<ObjetoColisao> objeto);
    void Remover(const std::string& nomeObjeto);
    ObjetoColisao* Objeto(const std::string& nomeObjeto) const;
    size_t NumeroObjetos() const { return objetos.size(); }

    // Re-reads every object's world transform.
    void Atualizar(float passo);
    // Every object the class pairs let `classe` hit at the query's detail (`tipo`), with its distance.
    std::vector<Impacto> LancarRaio(const Ogre::Ray& raio, float distanciaMaxima, int tipo, int classe,
                                    bool forcaBruta = false) const;

private:
    std::string nome;
    const GerenciadorColisao* gerenciador;
    std::vector<std::unique_ptr<ObjetoColisao>> objetos;
    std::unordered_map<std::string, ObjetoColisao*> porNome;
};
