<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>AplicacaoPasso</name>
    <message>
        <source>Erro de parâmetros</source>
        <translation>Parameter error</translation>
    </message>
    <message>
        <source>A animação </source>
        <translation>The animation </translation>
    </message>
    <message>
        <source>não pôde ser completada.</source>
        <translation>could not be completed.</translation>
    </message>
</context>
<context>
    <name>ArquivoProjeto</name>
    <message>
        <source>%1, %2: «%3» não é um valor aceitável; lido como %4</source>
        <translation>%1, %2: «%3» is not an acceptable value; read as %4</translation>
    </message>
    <message>
        <source>%1: texto com caracteres que o projeto não guarda: «%2»</source>
        <translation>%1: text with characters the project cannot keep: «%2»</translation>
    </message>
    <message>
        <source>objeto %1, %2</source>
        <translation>object %1, %2</translation>
    </message>
    <message>
        <source>objeto %1, %2: «%3» não é um valor aceitável; lido como %4</source>
        <translation>object %1, %2: «%3» is not an acceptable value; read as %4</translation>
    </message>
    <message>
        <source>sem rotação</source>
        <translation>no rotation</translation>
    </message>
    <message>
        <source>%1 (linha %2, coluna %3)</source>
        <translation>%1 (line %2, column %3)</translation>
    </message>
    <message>
        <source>passo %1, %2: «%3» não é um tempo; lido como 1</source>
        <translation>step %1, %2: «%3» is not a time; read as 1</translation>
    </message>
    <message>
        <source>passo %1, AVALIACAO, %2: «%3» lido como %4</source>
        <translation>step %1, AVALIACAO, %2: «%3» read as %4</translation>
    </message>
    <message>
        <source>passo %1, AVALIACAO, %2</source>
        <translation>step %1, AVALIACAO, %2</translation>
    </message>
    <message>
        <source>passo %1, AVALIACAO, %2: «%3» desconhecido</source>
        <translation>step %1, AVALIACAO, %2: «%3» unknown</translation>
    </message>
    <message>
        <source>passo %1, %2</source>
        <translation>step %1, %2</translation>
    </message>
    <message>
        <source>passo %1, DURACAO: «%2» não é uma duração; lida como 0</source>
        <translation>step %1, DURACAO: «%2» is not a duration; read as 0</translation>
    </message>
    <message>
        <source>passo %1, TRANSICAO: «%2» não é uma transição; lida como %3</source>
        <translation>step %1, TRANSICAO: «%2» is not a transition; read as %3</translation>
    </message>
    <message>
        <source>CONFIGURACAO, NOTA_MINIMA: «%1» não é uma porcentagem; ignorada</source>
        <translation>CONFIGURACAO, NOTA_MINIMA: «%1» is not a percentage; ignored</translation>
    </message>
    <message>
        <source>O arquivo não contém um projeto.</source>
        <translation>The file does not contain a project.</translation>
    </message>
    <message>
        <source>%1: há valores com @, \, &amp; ou ¨, que o arquivo não guarda.</source>
        <translation>%1: there are values with @, \, &amp; or ¨, which the file cannot keep.</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>o arquivo tem mais de 512 MiB</source>
        <translation>the file is larger than 512 MiB</translation>
    </message>
</context>
<context>
    <name>ArvoreObjetos</name>
    <message>
        <source>Peças</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>peças</source>
        <translation>parts</translation>
    </message>
    <message>
        <source>renomear objeto</source>
        <translation>rename object</translation>
    </message>
    <message>
        <source>mudar grupo</source>
        <translation>change group</translation>
    </message>
</context>
<context>
    <name>BarraAluno</name>
    <message>
        <source>Ver de novo</source>
        <translation>Watch again</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Certo!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Tentativas esgotadas: a lição termina aqui</source>
        <translation>No attempts left: the lesson ends here</translation>
    </message>
    <message>
        <source>Tentativas esgotadas: veja a resposta certa</source>
        <translation>No attempts left: see the right answer</translation>
    </message>
    <message>
        <source>Resposta errada: veja de novo a partir do passo %1</source>
        <translation>Wrong answer: watch again from step %1</translation>
    </message>
    <message>
        <source>Resposta errada: a lição continua do passo %1</source>
        <translation>Wrong answer: the lesson goes on from step %1</translation>
    </message>
    <message>
        <source>Resposta errada: tente novamente</source>
        <translation>Wrong answer: try again</translation>
    </message>
    <message>
        <source>Tente novamente: clique na peça correta</source>
        <translation>Try again: click the right part</translation>
    </message>
    <message>
        <source>Passo %1 de %2 — %3</source>
        <translation>Step %1 of %2 — %3</translation>
    </message>
    <message>
        <source>Lição encerrada: tentativas esgotadas</source>
        <translation>Lesson ended: no attempts left</translation>
    </message>
    <message>
        <source>Lição concluída</source>
        <translation>Lesson complete</translation>
    </message>
    <message>
        <source> — %1 de %2 pontos (%3%)</source>
        <translation> — %1 of %2 points (%3%)</translation>
    </message>
    <message>
        <source> — Aprovado</source>
        <translation> — Passed</translation>
    </message>
    <message>
        <source> — Reprovado (mínimo %1%)</source>
        <translation> — Failed (pass mark %1%)</translation>
    </message>
    <message>
        <source> — %1 acerto(s) em %2 tentativa(s) (%3%)</source>
        <translation> — %1 right in %2 attempt(s) (%3%)</translation>
    </message>
    <message>
        <source>Dica: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Revendo: depois a lição volta ao passo %1</source>
        <translation>Watching again: then the lesson returns to step %1</translation>
    </message>
    <message>
        <source>Escolha a resposta (teclas 1 a %1) e tecle Enter</source>
        <translation>Choose the answer (keys 1 to %1) and press Enter</translation>
    </message>
    <message>
        <source>Pausado</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Clique na peça correta</source>
        <translation>Click the right part</translation>
    </message>
</context>
<context>
    <name>CameraCena</name>
    <message>
        <source>Erro de parâmetros</source>
        <translation>Parameter error</translation>
    </message>
    <message>
        <source>A animação </source>
        <translation>The animation </translation>
    </message>
    <message>
        <source>não pôde ser completada.</source>
        <translation>could not be completed.</translation>
    </message>
</context>
<context>
    <name>Cena</name>
    <message>
        <source>Erro de ponteiro nulo</source>
        <translation>Null pointer error</translation>
    </message>
    <message>
        <source>Não existe uma camera Default. Será retornado NULL</source>
        <translation>There is no default camera. NULL will be returned</translation>
    </message>
    <message>
        <source>Erro de nome</source>
        <translation>Name error</translation>
    </message>
    <message>
        <source>Não existe uma camera com o nome </source>
        <translation>There is no camera named </translation>
    </message>
    <message>
        <source>. Será retornado NULL</source>
        <translation>. NULL will be returned</translation>
    </message>
    <message>
        <source>Não existe um nó com o nome </source>
        <translation>There is no node named </translation>
    </message>
</context>
<context>
    <name>CodificadorVideo</name>
    <message>
        <source>o tamanho (%1 × %2) e os quadros por segundo (%3) não servem para um vídeo</source>
        <translation>the size (%1 × %2) and the frame rate (%3) cannot make a video</translation>
    </message>
    <message>
        <source>o programa ffmpeg não foi encontrado</source>
        <translation>the ffmpeg program was not found</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um arquivo</source>
        <translation>&apos;%1&apos; is not a file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; tem o nome de uma lição, não de um vídeo</source>
        <translation>&apos;%1&apos; has a lesson&apos;s name, not a video&apos;s</translation>
    </message>
    <message>
        <source>a pasta &apos;%1&apos; não aceita o arquivo</source>
        <translation>the folder &apos;%1&apos; does not accept the file</translation>
    </message>
    <message>
        <source>não há uma pasta temporária</source>
        <translation>there is no temporary folder</translation>
    </message>
    <message>
        <source>o programa ffmpeg não pôde ser iniciado (%1)</source>
        <translation>the ffmpeg program could not be started (%1)</translation>
    </message>
    <message>
        <source>o programa ffmpeg parou de receber quadros:
</source>
        <translation>the ffmpeg program stopped taking frames:
</translation>
    </message>
    <message>
        <source>o programa ffmpeg terminou de forma anormal</source>
        <translation>the ffmpeg program ended abnormally</translation>
    </message>
    <message>
        <source>o programa ffmpeg terminou com o código %1</source>
        <translation>the ffmpeg program ended with code %1</translation>
    </message>
    <message>
        <source>nenhum quadro foi gravado</source>
        <translation>no frame was recorded</translation>
    </message>
    <message>
        <source>o som não pôde ser juntado ao vídeo: </source>
        <translation>the sound could not be joined to the video: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; não pôde ser substituído</source>
        <translation>&apos;%1&apos; could not be replaced</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não pôde ser escrito</source>
        <translation>&apos;%1&apos; could not be written</translation>
    </message>
    <message>
        <source>o programa ffmpeg terminou de forma anormal (%1)</source>
        <translation>the ffmpeg program ended abnormally (%1)</translation>
    </message>
</context>
<context>
    <name>ComandoImportar</name>
    <message>
        <source>uso: quorvane --importar modelo lição.kzt
</source>
        <translation>usage: quorvane --importar model lesson.kzt
</translation>
    </message>
    <message>
        <source>quorvane --importar: a lição &quot;%1&quot; é o próprio modelo: escolha outro arquivo
</source>
        <translation>quorvane --importar: the lesson &quot;%1&quot; is the model itself: choose another file
</translation>
    </message>
    <message>
        <source>quorvane --importar: a lição &quot;%1&quot; está aberta em outro Quorvane (processo %2 em %3)
</source>
        <translation>quorvane --importar: the lesson &quot;%1&quot; is open in another Quorvane (process %2 on %3)
</translation>
    </message>
    <message>
        <source>quorvane --importar: a lição &quot;%1&quot; não pôde ser lida: %2
</source>
        <translation>quorvane --importar: the lesson &quot;%1&quot; could not be read: %2
</translation>
    </message>
    <message>
        <source>quorvane --importar: o modelo não foi importado: %1.
</source>
        <translation>quorvane --importar: the model was not imported: %1.
</translation>
    </message>
    <message>
        <source>quorvane --importar: a lição &quot;%1&quot; não foi salva: %2
</source>
        <translation>quorvane --importar: the lesson &quot;%1&quot; was not saved: %2
</translation>
    </message>
    <message>
        <source>aviso: %1
</source>
        <translation>warning: %1
</translation>
    </message>
</context>
<context>
    <name>ComandoPacote</name>
    <message>
        <source>Uso: quorvane --pacote lição.kzt pacote.kzp
</source>
        <translation>Usage: quorvane --pacote lesson.kzt package.kzp
</translation>
    </message>
    <message>
        <source>quorvane --pacote: o pacote &quot;%1&quot; é a própria lição: escolha outro arquivo
</source>
        <translation>quorvane --pacote: the package &quot;%1&quot; is the lesson itself: choose another file
</translation>
    </message>
    <message>
        <source>quorvane --pacote: a lição &quot;%1&quot; não pôde ser lida %2
</source>
        <translation>quorvane --pacote: the lesson &quot;%1&quot; could not be read %2
</translation>
    </message>
    <message>
        <source>quorvane --pacote: o pacote não foi criado: %1
</source>
        <translation>quorvane --pacote: the package was not made: %1
</translation>
    </message>
    <message>
        <source>Pacote &apos;%1&apos; criado: a lição e %2 recursos.
</source>
        <translation>Package &apos;%1&apos; made: the lesson and %2 resources.
</translation>
    </message>
</context>
<context>
    <name>ComandoVerificar</name>
    <message>
        <source>quorvane --verificar: opção desconhecida: %1
Uso: quorvane --verificar lição.kzt [--json]
</source>
        <translation>quorvane --verificar: unknown option: %1
Usage: quorvane --verificar lesson.kzt [--json]
</translation>
    </message>
    <message>
        <source>Uso: quorvane --verificar lição.kzt [--json]
</source>
        <translation>Usage: quorvane --verificar lesson.kzt [--json]
</translation>
    </message>
    <message>
        <source>quorvane --verificar: o pacote &quot;%1&quot; não foi aberto: %2
</source>
        <translation>quorvane --verificar: the package &quot;%1&quot; was not opened: %2
</translation>
    </message>
    <message>
        <source>quorvane --verificar: a lição &quot;%1&quot; não pôde ser lida: %2
</source>
        <translation>quorvane --verificar: the lesson &quot;%1&quot; could not be read: %2
</translation>
    </message>
    <message>
        <source>o arquivo não contém um projeto</source>
        <translation>the file does not hold a project</translation>
    </message>
    <message>
        <source>%1: %2 erro(s), %3 aviso(s)
</source>
        <translation>%1: %2 error(s), %3 warning(s)
</translation>
    </message>
</context>
<context>
    <name>ComandoVideo</name>
    <message>
        <source>Uso: quorvane --video lição.kzt saída.mp4 [opções]
  --tamanho LxA     tamanho do vídeo (padrão 1280x720; números pares)
  --fps N           quadros por segundo (padrão 30; 1 a 120)
  --qualidade N     0 (sem perdas) a 51 (a pior); padrão 20
  --sem-camera      a câmera fica onde a lição a deixa (os caminhos de câmera não tocam)
  --sem-perguntas   os passos condicionais seguem sem mostrar a pergunta e a resposta
Sem tela, rode-o numa tela virtual: xvfb-run -a quorvane --video ...
</source>
        <translation>Usage: quorvane --video lesson.kzt output.mp4 [options]
  --tamanho WxH     video size (default 1280x720; even numbers)
  --fps N           frames per second (default 30; 1 to 120)
  --qualidade N     0 (lossless) to 51 (worst); default 20
  --sem-camera      the camera stays where the lesson leaves it (camera paths do not play)
  --sem-perguntas   conditional steps go on without showing the question and its answer
Without a screen, run it on a virtual screen: xvfb-run -a quorvane --video ...
</translation>
    </message>
    <message>
        <source>tamanho inválido: use LxA, números pares de 16x16 a 7680x4320 (por exemplo 1280x720)</source>
        <translation>invalid size: use WxH, even numbers from 16x16 to 7680x4320 (for example 1280x720)</translation>
    </message>
    <message>
        <source>quadros por segundo inválidos: de 1 a 120</source>
        <translation>invalid frames per second: from 1 to 120</translation>
    </message>
    <message>
        <source>qualidade inválida: de 0 a 51</source>
        <translation>invalid quality: from 0 to 51</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>diga a lição e o arquivo de vídeo</source>
        <translation>name the lesson and the video file</translation>
    </message>
    <message>
        <source>a saída &apos;%1&apos; é a própria lição: escolha outro arquivo</source>
        <translation>the output &apos;%1&apos; is the lesson itself: choose another file</translation>
    </message>
    <message>
        <source>a saída &apos;%1&apos; tem o nome de uma lição, não de um vídeo (use .mp4, .mkv, .webm...)</source>
        <translation>the output &apos;%1&apos; has a lesson&apos;s name, not a video&apos;s (use .mp4, .mkv, .webm...)</translation>
    </message>
    <message>
        <source>a lição não tem passos</source>
        <translation>the lesson has no steps</translation>
    </message>
    <message>
        <source>quorvane --video: %1.
</source>
        <translation>quorvane --video: %1.
</translation>
    </message>
    <message>
        <source>quorvane --video: a lição &apos;%1&apos; não existe.
</source>
        <translation>quorvane --video: the lesson &apos;%1&apos; does not exist.
</translation>
    </message>
    <message>
        <source>quorvane --video: a lição &apos;%1&apos; não pôde ser lida%2
</source>
        <translation>quorvane --video: the lesson &apos;%1&apos; could not be read%2
</translation>
    </message>
    <message>
        <source>Gravando &apos;%1&apos; em &apos;%2&apos;: %3 passos, %4 s, %5x%6 a %7 quadros/s
</source>
        <translation>Recording &apos;%1&apos; to &apos;%2&apos;: %3 steps, %4 s, %5x%6 at %7 frames/s
</translation>
    </message>
    <message>
        <source>Passo %1 de %2 · %3% · %4 quadros/s
</source>
        <translation>Step %1 of %2 · %3% · %4 frames/s
</translation>
    </message>
    <message>
        <source>quorvane --video: o vídeo &apos;%1&apos; não foi criado: %2
</source>
        <translation>quorvane --video: the video &apos;%1&apos; was not made: %2
</translation>
    </message>
    <message>
        <source>Vídeo &apos;%1&apos; criado: %2 quadros.
</source>
        <translation>Video &apos;%1&apos; made: %2 frames.
</translation>
    </message>
</context>
<context>
    <name>ConjuntoLinhaTempo</name>
    <message>
        <source>Linha do tempo</source>
        <translation>Timeline</translation>
    </message>
</context>
<context>
    <name>ControladorProjeto</name>
    <message>
        <source>Passo %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Erro de indexação</source>
        <translation>Index error</translation>
    </message>
    <message>
        <source>A posição do passo não é coerente.</source>
        <translation>The step&apos;s position is not consistent.</translation>
    </message>
    <message>
        <source>A posição da transição não é coerente.</source>
        <translation>The transition&apos;s position is not consistent.</translation>
    </message>
    <message>
        <source>Erro de inserção</source>
        <translation>Insertion error</translation>
    </message>
</context>
<context>
    <name>DescricaoPeca</name>
    <message>
        <source>Descrição da Peça</source>
        <translation>Part description</translation>
    </message>
</context>
<context>
    <name>FormAbrirMesh</name>
    <message>
        <source>Inserir peça</source>
        <translation>Insert part</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Nível de otimização</source>
        <translation>Optimisation level</translation>
    </message>
</context>
<context>
    <name>FormAvaliacaoPasso</name>
    <message>
        <source>Avaliação do passo</source>
        <translation>Step assessment</translation>
    </message>
    <message>
        <source>Tentar de novo</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Ver de novo um passo e voltar a este</source>
        <translation>Watch a step again and come back to this one</translation>
    </message>
    <message>
        <source>Ir para um passo e seguir dali</source>
        <translation>Go to a step and go on from there</translation>
    </message>
    <message>
        <source>Sem limite</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>Mostrar a resposta certa e seguir</source>
        <translation>Show the right answer and go on</translation>
    </message>
    <message>
        <source>Encerrar a lição</source>
        <translation>End the lesson</translation>
    </message>
    <message>
        <source>Mostrada no modo guiado depois da primeira resposta errada</source>
        <translation>Shown in the guided mode after the first wrong answer</translation>
    </message>
    <message>
        <source>Resposta errada:</source>
        <translation>Wrong answer:</translation>
    </message>
    <message>
        <source>Passo:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Tentativas que contam:</source>
        <translation>Attempts that count:</translation>
    </message>
    <message>
        <source>Depois da última:</source>
        <translation>After the last one:</translation>
    </message>
    <message>
        <source>Dica:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Pergunta</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Respostas (de 2 a 6)</source>
        <translation>Answers (2 to 6)</translation>
    </message>
    <message>
        <source>Certa</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>O que ela diz ao aluno</source>
        <translation>What it tells the learner</translation>
    </message>
    <message>
        <source>Texto da pergunta:</source>
        <translation>Question text:</translation>
    </message>
    <message>
        <source>Há caracteres que o projeto não guarda.</source>
        <translation>Some characters cannot be kept in the lesson.</translation>
    </message>
    <message>
        <source>Escreva a pergunta.</source>
        <translation>Write the question.</translation>
    </message>
    <message>
        <source>A pergunta precisa de pelo menos duas respostas.</source>
        <translation>The question needs at least two answers.</translation>
    </message>
    <message>
        <source>Marque pelo menos uma resposta certa.</source>
        <translation>Tick at least one right answer.</translation>
    </message>
</context>
<context>
    <name>FormBuscarAppPDF</name>
    <message>
        <source>Aplicativo PDF</source>
        <translation>PDF application</translation>
    </message>
    <message>
        <source>Caminho:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>Application</translation>
    </message>
</context>
<context>
    <name>FormConfigSomAmbiente</name>
    <message>
        <source>Configuração do som ambiente</source>
        <translation>Ambient sound settings</translation>
    </message>
    <message>
        <source>Habilitar</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>FormConfigVelocidadeCamera</name>
    <message>
        <source>Velocidade da câmera</source>
        <translation>Camera speed</translation>
    </message>
    <message>
        <source>Translação</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Rotação</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Multiplicador</source>
        <translation>Multiplier</translation>
    </message>
</context>
<context>
    <name>FormConfigVideo</name>
    <message>
        <source>Gravação de vídeo</source>
        <translation>Video recording</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Bit rate:</source>
        <translation>Bit rate:</translation>
    </message>
</context>
<context>
    <name>FormContornoObjeto</name>
    <message>
        <source>Contorno</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Somente modos guiado e automático</source>
        <translation>Guided and automatic modes only</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Esconder</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Comportamento</source>
        <translation>Behaviour</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>FormEditarDescricao</name>
    <message>
        <source>Editar Descrição</source>
        <translation>Edit description</translation>
    </message>
    <message>
        <source>Nome da Peça:</source>
        <translation>Part name:</translation>
    </message>
    <message>
        <source>Descrição da Peça:</source>
        <translation>Part description:</translation>
    </message>
</context>
<context>
    <name>FormEscalaObjeto</name>
    <message>
        <source>Escala</source>
        <translation>Scale</translation>
    </message>
</context>
<context>
    <name>FormListaObjetosCarregamento</name>
    <message>
        <source>Objetos</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Nível de otmização</source>
        <translation>Optimisation level</translation>
    </message>
</context>
<context>
    <name>FormListaObjetosTransicao</name>
    <message>
        <source>Lista de objetos para transição</source>
        <translation>Objects for the transition</translation>
    </message>
    <message>
        <source>Selecione os objetos que serão usados
para a transição do passo</source>
        <translation>Select the objects that will be used
for the step&apos;s transition</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Escolher na cena</source>
        <translation>Pick in the scene</translation>
    </message>
    <message>
        <source>Feche para clicar na peça na cena (Ctrl+clique para várias; Esc volta)</source>
        <translation>Closes to let you click the part in the scene (Ctrl+click for several; Esc returns)</translation>
    </message>
</context>
<context>
    <name>FormListaParticula</name>
    <message>
        <source>Lista de partículas</source>
        <translation>Particle systems</translation>
    </message>
    <message>
        <source>Partículas disponíveis</source>
        <translation>Available particle systems</translation>
    </message>
</context>
<context>
    <name>FormManipulacao</name>
    <message>
        <source>Manipulação</source>
        <translation>Manipulation</translation>
    </message>
    <message>
        <source>Objetos selecionados</source>
        <translation>Selected objects</translation>
    </message>
    <message>
        <source>Transparência</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Contorno</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Skeleton</translation>
    </message>
    <message>
        <source>Posição Skeleton</source>
        <translation>Skeleton position</translation>
    </message>
    <message>
        <source>Câmera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Mostrar FPS</source>
        <translation>Show FPS</translation>
    </message>
    <message>
        <source>FPS atual:</source>
        <translation>Current FPS:</translation>
    </message>
    <message>
        <source>FPS médio:</source>
        <translation>Average FPS:</translation>
    </message>
    <message>
        <source>FPS atual: </source>
        <translation>Current FPS: </translation>
    </message>
    <message>
        <source>FPS médio: </source>
        <translation>Average FPS: </translation>
    </message>
</context>
<context>
    <name>FormManual</name>
    <message>
        <source>Manual do usuário</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>Abrir o PDF</source>
        <translation>Open the PDF</translation>
    </message>
</context>
<context>
    <name>FormMarcador</name>
    <message>
        <source>O texto tem caracteres que o arquivo do projeto não guarda.
Use somente letras do português e sinais comuns.</source>
        <translation>The text has characters the project file cannot hold.
Use only Portuguese letters and common signs.</translation>
    </message>
    <message>
        <source>O texto não pode conter os caracteres &amp;, @, \ nem ¨, que o arquivo do projeto reserva.</source>
        <translation>The text cannot hold the characters &amp;, @, \ or ¨, which the project file reserves.</translation>
    </message>
    <message>
        <source>Mostrar próximas caixas
de configuração</source>
        <translation>Show the next
settings boxes</translation>
    </message>
</context>
<context>
    <name>FormPopup</name>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Mostrar e esconder</source>
        <translation>Show and hide</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Esconder</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Somente modos guiado e automático</source>
        <translation>Guided and automatic modes only</translation>
    </message>
    <message>
        <source>Comportamento</source>
        <translation>Behaviour</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Tempo de transição</source>
        <translation>Transition time</translation>
    </message>
    <message>
        <source>Tempo de permanência</source>
        <translation>Time shown</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>FormPopupOgre</name>
    <message>
        <source>Esquerda-Topo</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Esquerda-Baixo</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Direita-Topo</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Direita-Baixo</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Centralizar texto</source>
        <translation>Centre text</translation>
    </message>
    <message>
        <source>Mostrar fundo</source>
        <translation>Show background</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tamanho da letra</source>
        <translation>Font size</translation>
    </message>
</context>
<context>
    <name>FormPropagarEstado</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Passos que receberão os estados</source>
        <translation>Steps that will receive the states</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>States</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Popup de cena</source>
        <translation>Scene popup</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
</context>
<context>
    <name>FormRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Sumário</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Mostrar número de tentativas</source>
        <translation>Show the number of attempts</translation>
    </message>
    <message>
        <source>Mostrar somente os passos com tentativas</source>
        <translation>Show only the steps with attempts</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>relatório.txt</source>
        <translation>report.txt</translation>
    </message>
    <message>
        <source> - relatório.txt</source>
        <translation> - report.txt</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Texto (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Erro em abrir arquivo</source>
        <translation>Error opening file</translation>
    </message>
</context>
<context>
    <name>FormRotacaoObjeto</name>
    <message>
        <source>Rotação</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Eixo</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Velocidade inicial</source>
        <translation>Initial speed</translation>
    </message>
    <message>
        <source>Velocidade final</source>
        <translation>Final speed</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>O ângulo a girar: as velocidades acompanham</source>
        <translation>The angle to turn: the speeds follow</translation>
    </message>
    <message>
        <source>Sentido horário</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Eixo 2</source>
        <translation>Axis 2</translation>
    </message>
    <message>
        <source>Rotação local</source>
        <translation>Local rotation</translation>
    </message>
</context>
<context>
    <name>FormSkeletonObjeto</name>
    <message>
        <source>Skeleton</source>
        <translation>Skeleton</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Nome da animação</source>
        <translation>Animation name</translation>
    </message>
</context>
<context>
    <name>FormSom</name>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Som</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>FormSomNarracao</name>
    <message>
        <source>Som Narração</source>
        <translation>Narration sound</translation>
    </message>
</context>
<context>
    <name>FormSomObjeto</name>
    <message>
        <source>Som Objeto</source>
        <translation>Object sound</translation>
    </message>
</context>
<context>
    <name>FormTranslacaoCamera</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Olhando para:</source>
        <translation>Looking at:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>FormTranslacaoObjeto</name>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>FormTransparenciaObjeto</name>
    <message>
        <source>Transparência</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Transparencia</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>FormVerificacao</name>
    <message>
        <source>Verificar lição</source>
        <translation>Check lesson</translation>
    </message>
    <message>
        <source>Gravidade</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Peça</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>erro</source>
        <translation>error</translation>
    </message>
    <message>
        <source>aviso</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado.</source>
        <translation>No problem found.</translation>
    </message>
    <message>
        <source>%1 erro(s) e %2 aviso(s). Clique duas vezes num problema para ir até ele.</source>
        <translation>%1 error(s) and %2 warning(s). Double-click a problem to go to it.</translation>
    </message>
</context>
<context>
    <name>FormVetorObjeto</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>GravadorLicao</name>
    <message>
        <source>a lição não tem passos</source>
        <translation>the lesson has no steps</translation>
    </message>
    <message>
        <source>a vista não pôde ser desenhada fora da tela</source>
        <translation>the view could not be drawn off screen</translation>
    </message>
    <message>
        <source>não há onde guardar o som do vídeo</source>
        <translation>there is nowhere to keep the video&apos;s sound</translation>
    </message>
    <message>
        <source>interrompido</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>a vista não pôde ser lida</source>
        <translation>the view could not be read</translation>
    </message>
    <message>
        <source>o som do vídeo não pôde ser escrito</source>
        <translation>the video&apos;s sound could not be written</translation>
    </message>
</context>
<context>
    <name>HistoricoEdicao</name>
    <message>
        <source>mover</source>
        <translation>move</translation>
    </message>
    <message>
        <source>girar</source>
        <translation>rotate</translation>
    </message>
    <message>
        <source>escalar</source>
        <translation>scale</translation>
    </message>
    <message>
        <source>seleção</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>câmera</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>contorno</source>
        <translation>contour</translation>
    </message>
    <message>
        <source>transparência</source>
        <translation>transparency</translation>
    </message>
    <message>
        <source>pose do esqueleto</source>
        <translation>skeleton pose</translation>
    </message>
</context>
<context>
    <name>ImportadorModelo</name>
    <message>
        <source>%1: %2 peça(s), %3 triângulo(s), %4 material(is), %5 textura(s), %6 animação(ões), %7 aviso(s)</source>
        <translation>%1: %2 part(s), %3 triangle(s), %4 material(s), %5 texture(s), %6 animation(s), %7 warning(s)</translation>
    </message>
    <message>
        <source>Modelos 3D (%1)</source>
        <translation>3D models (%1)</translation>
    </message>
    <message>
        <source>não há memória para um modelo deste tamanho</source>
        <translation>there is not enough memory for a model of this size</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>importação cancelada</source>
        <translation>import cancelled</translation>
    </message>
    <message>
        <source>o formato não foi lido</source>
        <translation>the format was not read</translation>
    </message>
    <message>
        <source>o formato não foi lido (%1)</source>
        <translation>the format was not read (%1)</translation>
    </message>
    <message>
        <source>o modelo não tem malhas</source>
        <translation>the model has no meshes</translation>
    </message>
    <message>
        <source>o modelo tem mais de %1 níveis de nós</source>
        <translation>the model has more than %1 levels of nodes</translation>
    </message>
    <message>
        <source>o leitor de modelos avisa: %1</source>
        <translation>the model reader warns: %1</translation>
    </message>
    <message>
        <source>a referência &quot;%1&quot; sai da pasta do modelo e não foi lida</source>
        <translation>the reference &quot;%1&quot; leaves the model&apos;s folder and was not read</translation>
    </message>
    <message>
        <source>a textura embutida do material %1 não é uma imagem e foi ignorada</source>
        <translation>the embedded texture of material %1 is not an image and was left out</translation>
    </message>
    <message>
        <source>a textura embutida não pôde ser escrita</source>
        <translation>the embedded texture could not be written</translation>
    </message>
    <message>
        <source>a textura &quot;%1&quot; não é uma imagem e foi ignorada</source>
        <translation>the texture &quot;%1&quot; is not an image and was left out</translation>
    </message>
    <message>
        <source>a textura &quot;%1&quot; não pôde ser copiada</source>
        <translation>the texture &quot;%1&quot; could not be copied</translation>
    </message>
    <message>
        <source>textura não encontrada: %1</source>
        <translation>texture not found: %1</translation>
    </message>
    <message>
        <source>o script de materiais não pôde ser escrito</source>
        <translation>the material script could not be written</translation>
    </message>
    <message>
        <source>a malha não pôde ser escrita (%1)</source>
        <translation>the mesh could not be written (%1)</translation>
    </message>
    <message>
        <source>%1 animação(ões) de nós sem esqueleto não foram importadas</source>
        <translation>%1 animation(s) of nodes without a skeleton were not imported</translation>
    </message>
    <message>
        <source>as animações só são importadas com uma peça por nó</source>
        <translation>animations are imported only with one part per node</translation>
    </message>
    <message>
        <source>o modelo não tem triângulos</source>
        <translation>the model has no triangles</translation>
    </message>
    <message>
        <source>o leitor de modelos passou do tempo que um arquivo deste tamanho pode levar (sinal %1)</source>
        <translation>the model reader took longer than a file of this size may take (signal %1)</translation>
    </message>
    <message>
        <source>o leitor de modelos terminou com o sinal %1 ao ler o arquivo</source>
        <translation>the model reader ended with signal %1 while reading the file</translation>
    </message>
    <message>
        <source>o leitor de modelos respondeu o que não se entende</source>
        <translation>the model reader answered something that cannot be understood</translation>
    </message>
    <message>
        <source>a pasta &quot;%1&quot; não pôde ser criada</source>
        <translation>the folder &quot;%1&quot; could not be created</translation>
    </message>
    <message>
        <source>a pasta &quot;%1&quot; não aceita arquivos</source>
        <translation>the folder &quot;%1&quot; does not accept files</translation>
    </message>
    <message>
        <source>o leitor de modelos não pôde ser iniciado (%1)</source>
        <translation>the model reader could not be started (%1)</translation>
    </message>
    <message>
        <source>o leitor de modelos terminou com o código %1</source>
        <translation>the model reader ended with code %1</translation>
    </message>
</context>
<context>
    <name>InterfacePrincipal</name>
    <message>
        <source>Selecionado: %1</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>%1 objetos selecionados</source>
        <translation>%1 objects selected</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>não há uma pasta temporária</source>
        <translation>there is no temporary folder</translation>
    </message>
    <message>
        <source>Gravação de vídeo</source>
        <translation>Video recording</translation>
    </message>
    <message>
        <source>O vídeo não pode ser gravado: </source>
        <translation>The video cannot be recorded: </translation>
    </message>
    <message>
        <source>O vídeo não foi criado: </source>
        <translation>The video was not made: </translation>
    </message>
    <message>
        <source>Vídeo MP4 (*.mp4);;Vídeo AVI (*.avi);;Vídeo MPEG (*.mpeg);;Vídeo WMV (*.wmv);;Vídeo FLV (*.flv)</source>
        <translation>MP4 video (*.mp4);;AVI video (*.avi);;MPEG video (*.mpeg);;WMV video (*.wmv);;FLV video (*.flv)</translation>
    </message>
    <message>
        <source>Salvar vídeo</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Salvando o vídeo &apos;</source>
        <translation>Saving the video &apos;</translation>
    </message>
    <message>
        <source>O vídeo &apos;</source>
        <translation>The video &apos;</translation>
    </message>
    <message>
        <source>&apos; não foi criado: </source>
        <translation>&apos; was not made: </translation>
    </message>
    <message>
        <source>&apos; foi criado com sucesso.</source>
        <translation>&apos; was made successfully.</translation>
    </message>
    <message>
        <source>Popup de Demonstração</source>
        <translation>Demonstration popup</translation>
    </message>
    <message>
        <source>mudar grupo</source>
        <translation>change group</translation>
    </message>
    <message>
        <source>Vídeo salvo em %1</source>
        <translation>Video saved in %1</translation>
    </message>
    <message>
        <source>Gravando vídeo: %1:%2 · %3 quadros</source>
        <translation>Recording video: %1:%2 · %3 frames</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Abrir recente</source>
        <translation>Open recent</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Navegação</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Grade e eixos</source>
        <translation>Grid and axes</translation>
    </message>
    <message>
        <source>Modo aula</source>
        <translation>Lesson mode</translation>
    </message>
    <message>
        <source>Modo aula: a lição para o aluno, sem as ferramentas de autoria (F5)</source>
        <translation>Lesson mode: the lesson for the learner, without the authoring tools (F5)</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Passo anterior</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Próximo passo</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Verificar lição</source>
        <translation>Check lesson</translation>
    </message>
    <message>
        <source>Exportar pacote da lição...</source>
        <translation>Export lesson package...</translation>
    </message>
    <message>
        <source>Importar modelo 3D...</source>
        <translation>Import 3D model...</translation>
    </message>
    <message>
        <source>Importar modelo 3D (glTF, OBJ, FBX, STL, COLLADA...)</source>
        <translation>Import 3D model (glTF, OBJ, FBX, STL, COLLADA...)</translation>
    </message>
    <message>
        <source>Barra de ferramentas</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>Janelas</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Modo de visualização</source>
        <translation>Viewing mode</translation>
    </message>
    <message>
        <source>Salvamento automático...</source>
        <translation>Autosave...</translation>
    </message>
    <message>
        <source>Idioma...</source>
        <translation>Language...</translation>
    </message>
    <message>
        <source>Nota mínima...</source>
        <translation>Pass mark...</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Animações</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Manipulação</source>
        <translation>Manipulation</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Reprodução</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Objetos</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Árvore de objetos</source>
        <translation>Object tree</translation>
    </message>
    <message>
        <source>Linha do tempo</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Configuração da cena</source>
        <translation>Scene settings</translation>
    </message>
    <message>
        <source>Configuração do passo</source>
        <translation>Step settings</translation>
    </message>
    <message>
        <source>Lista de passos</source>
        <translation>Step list</translation>
    </message>
    <message>
        <source>Diretório de recursos</source>
        <translation>Resource folder</translation>
    </message>
    <message>
        <source>O diretório media não foi encontrado.</source>
        <translation>The media folder was not found.</translation>
    </message>
    <message>
        <source> [somente leitura]</source>
        <translation> [read-only]</translation>
    </message>
    <message>
        <source>Fechar programa</source>
        <translation>Close program</translation>
    </message>
    <message>
        <source>Deseja salvar o projeto antes de sair?</source>
        <translation>Do you want to save the project before quitting?</translation>
    </message>
    <message>
        <source>Projeto modificado</source>
        <translation>Project modified</translation>
    </message>
    <message>
        <source>Deseja salvar o projeto atual antes?</source>
        <translation>Do you want to save the current project first?</translation>
    </message>
    <message>
        <source>kzt</source>
        <translation>kzt</translation>
    </message>
    <message>
        <source>Lições e pacotes (*.kzt *.kzp);;kzt (*.kzt);;Pacote de lição (*.kzp)</source>
        <translation>Lessons and packages (*.kzt *.kzp);;kzt (*.kzt);;Lesson package (*.kzp)</translation>
    </message>
    <message>
        <source> (não encontrada)</source>
        <translation> (not found)</translation>
    </message>
    <message>
        <source>Nenhuma lição recente</source>
        <translation>No recent lessons</translation>
    </message>
    <message>
        <source>Remover as lições não encontradas</source>
        <translation>Remove the lessons not found</translation>
    </message>
    <message>
        <source>Limpar a lista</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>Abrir projeto</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>O pacote &quot;%1&quot; não foi aberto: %2.
O projeto aberto não foi alterado.</source>
        <translation>The package &quot;%1&quot; was not opened: %2.
The open project was not changed.</translation>
    </message>
    <message>
        <source>Lição em uso</source>
        <translation>Lesson in use</translation>
    </message>
    <message>
        <source>A lição &quot;%1&quot; está aberta em outro Quorvane (processo %2 em %3).
Se a abrir aqui, as alterações só poderão ser salvas em outro arquivo.</source>
        <translation>The lesson &quot;%1&quot; is open in another Quorvane (process %2 on %3).
If you open it here, changes can only be saved to another file.</translation>
    </message>
    <message>
        <source>Abrir somente para leitura</source>
        <translation>Open read-only</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportar pacote da lição</source>
        <translation>Export lesson package</translation>
    </message>
    <message>
        <source>O pacote não foi criado: a lição usa recursos que nenhuma pasta tem:
%1</source>
        <translation>The package was not made: the lesson uses resources no folder holds:
%1</translation>
    </message>
    <message>
        <source>O pacote não foi criado: a lição tem texto que o arquivo não guarda.</source>
        <translation>The package was not made: the lesson has text the file cannot hold.</translation>
    </message>
    <message>
        <source>Pacote de lição (*.kzp)</source>
        <translation>Lesson package (*.kzp)</translation>
    </message>
    <message>
        <source>Exportando o pacote da lição...</source>
        <translation>Exporting the lesson package...</translation>
    </message>
    <message>
        <source>O pacote não foi criado: %1.</source>
        <translation>The package was not made: %1.</translation>
    </message>
    <message>
        <source>Pacote salvo em %1</source>
        <translation>Package saved in %1</translation>
    </message>
    <message>
        <source>Lição sem nome</source>
        <translation>Untitled lesson</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Abrir a versão salva</source>
        <translation>Open the saved version</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>A lição nunca foi salva.</source>
        <translation>The lesson was never saved.</translation>
    </message>
    <message>
        <source>Versão salva: %1</source>
        <translation>Saved version: %1</translation>
    </message>
    <message>
        <source>Recuperar lição</source>
        <translation>Recover lesson</translation>
    </message>
    <message>
        <source>O programa terminou sem fechar a lição &quot;%1&quot;, com alterações não salvas.
Cópia automática de %2.
%3

Deseja restaurá-la?</source>
        <translation>The program ended without closing the lesson &quot;%1&quot;, which had unsaved changes.
Automatic copy of %2.
%3

Do you want to restore it?</translation>
    </message>
    <message>
        <source>dd/MM/yyyy &apos;às&apos; HH:mm</source>
        <translation>yyyy-MM-dd &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Lição salva em %1. A verificação achou %2 erro(s): Ferramentas › Verificar lição.</source>
        <translation>Lesson saved in %1. The check found %2 error(s): Tools › Check lesson.</translation>
    </message>
    <message>
        <source>Lição salva em %1</source>
        <translation>Lesson saved in %1</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>kzt (*.kzt)</source>
        <translation>kzt (*.kzt)</translation>
    </message>
    <message>
        <source>A lição &quot;%1&quot; está aberta em outro Quorvane (processo %2 em %3): salve em outro arquivo.</source>
        <translation>The lesson &quot;%1&quot; is open in another Quorvane (process %2 on %3): save to another file.</translation>
    </message>
    <message>
        <source>xml, kzt</source>
        <translation>xml, kzt</translation>
    </message>
    <message>
        <source>listas (*.xml *.kzt)</source>
        <translation>lists (*.xml *.kzt)</translation>
    </message>
    <message>
        <source>Adicionar lista de objetos</source>
        <translation>Add object list</translation>
    </message>
    <message>
        <source>Não foi possível ler a lista de objetos &quot;%1&quot;: %2.</source>
        <translation>The object list &quot;%1&quot; could not be read: %2.</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>A cada minuto</source>
        <translation>Every minute</translation>
    </message>
    <message>
        <source>A cada %1 minutos</source>
        <translation>Every %1 minutes</translation>
    </message>
    <message>
        <source>Salvamento automático</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>Guardar uma cópia da lição não salva, para recuperá-la se o programa fechar sem salvar:</source>
        <translation>Keep a copy of the unsaved lesson, to recover it if the program closes without saving:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Idioma da interface:</source>
        <translation>Interface language:</translation>
    </message>
    <message>
        <source>O idioma escolhido vale a partir da próxima vez que o programa for aberto.</source>
        <translation>The chosen language applies from the next time the program is opened.</translation>
    </message>
    <message>
        <source>Nota mínima</source>
        <translation>Pass mark</translation>
    </message>
    <message>
        <source>Porcentagem dos pontos para ser aprovado (vazio: sem nota mínima):</source>
        <translation>Percentage of the points needed to pass (empty: no pass mark):</translation>
    </message>
    <message>
        <source>A nota mínima é uma porcentagem de 0 a 100.</source>
        <translation>The pass mark is a percentage from 0 to 100.</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>mudar cor de fundo</source>
        <translation>change background colour</translation>
    </message>
    <message>
        <source>exibir céu</source>
        <translation>show sky</translation>
    </message>
    <message>
        <source>esconder céu</source>
        <translation>hide sky</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Não existe o material Ceu1, portanto o céu não será aplicado.</source>
        <translation>The material Ceu1 does not exist, so the sky will not be shown.</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Refazer %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>a pasta não pôde ser criada</source>
        <translation>the folder could not be created</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não pôde ser copiado</source>
        <translation>&quot;%1&quot; could not be copied</translation>
    </message>
    <message>
        <source>a pasta &quot;%1&quot; não pôde ser criada</source>
        <translation>the folder &quot;%1&quot; could not be created</translation>
    </message>
    <message>
        <source>Importar modelo 3D</source>
        <translation>Import 3D model</translation>
    </message>
    <message>
        <source>Metros</source>
        <translation>Metres</translation>
    </message>
    <message>
        <source>Centímetros</source>
        <translation>Centimetres</translation>
    </message>
    <message>
        <source>Milímetros</source>
        <translation>Millimetres</translation>
    </message>
    <message>
        <source>Polegadas</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>Y para cima</source>
        <translation>Y up</translation>
    </message>
    <message>
        <source>Z para cima</source>
        <translation>Z up</translation>
    </message>
    <message>
        <source>Uma peça por nó</source>
        <translation>One part per node</translation>
    </message>
    <message>
        <source>Juntar tudo numa peça</source>
        <translation>Merge into one part</translation>
    </message>
    <message>
        <source>Unidade do arquivo:</source>
        <translation>Unit of the file:</translation>
    </message>
    <message>
        <source>Eixo vertical:</source>
        <translation>Up axis:</translation>
    </message>
    <message>
        <source>Peças:</source>
        <translation>Parts:</translation>
    </message>
    <message>
        <source>Importando %1</source>
        <translation>Importing %1</translation>
    </message>
    <message>
        <source>metros</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>centímetros</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>milímetros</source>
        <translation>millimetres</translation>
    </message>
    <message>
        <source>polegadas</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>O modelo mede %1 m; importar em %2?</source>
        <translation>The model measures %1 m; import in %2?</translation>
    </message>
    <message>
        <source>O modelo não foi importado: %1.</source>
        <translation>The model was not imported: %1.</translation>
    </message>
    <message>
        <source>O modelo &quot;%1&quot; foi importado com avisos:
%2</source>
        <translation>The model &quot;%1&quot; was imported with warnings:
%2</translation>
    </message>
    <message>
        <source>A lição não foi salva: os modelos importados não puderam ser levados para &quot;%1&quot; (%2).</source>
        <translation>The lesson was not saved: the imported models could not be taken to &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>A lição não foi salva: os recursos do pacote não puderam ser levados para &quot;%1&quot; (%2).</source>
        <translation>The lesson was not saved: the package&apos;s resources could not be carried to &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>adicionar marcador</source>
        <translation>add marker</translation>
    </message>
    <message>
        <source>editar marcador</source>
        <translation>edit marker</translation>
    </message>
    <message>
        <source>Remoção de marcador.</source>
        <translation>Marker removal.</translation>
    </message>
    <message>
        <source>Deseja remover todos os marcadores selecionados
ou somente aqueles pertencentes a um objeto selecionado?</source>
        <translation>Do you want to remove all the selected markers
or only those belonging to a selected object?</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Somente da seleção</source>
        <translation>Selection only</translation>
    </message>
    <message>
        <source>editar descrição</source>
        <translation>edit description</translation>
    </message>
    <message>
        <source>Editar Descrição</source>
        <translation>Edit description</translation>
    </message>
    <message>
        <source>A descrição tem caracteres que o projeto não guarda.</source>
        <translation>The description has characters the project cannot hold.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Remoção de objeto.</source>
        <translation>Object removal.</translation>
    </message>
    <message>
        <source>Deseja remover os objetos selecionados?</source>
        <translation>Do you want to remove the selected objects?</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>A seleção tem a resposta do passo condicional %1. Sem ela, o passo não poderá ser respondido.

Deseja remover os objetos selecionados mesmo assim?</source>
        <translation>The selection holds the answer of the conditional step %1. Without it, the step can never be answered.

Do you want to remove the selected objects all the same?</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Novo passo</source>
        <translation>New step</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>O rótulo tem caracteres que o projeto não guarda.</source>
        <translation>The label has characters the project cannot hold.</translation>
    </message>
    <message>
        <source>Remoção de passo.</source>
        <translation>Step removal.</translation>
    </message>
    <message>
        <source>Deseja remover o passo atual?</source>
        <translation>Do you want to remove the current step?</translation>
    </message>
    <message>
        <source>Colar passo</source>
        <translation>Paste step</translation>
    </message>
    <message>
        <source>Colar do passo:</source>
        <translation>Paste from step:</translation>
    </message>
    <message>
        <source>Deseja isolar o cenário deste passo?</source>
        <translation>Do you want to isolate this step&apos;s scene?</translation>
    </message>
    <message>
        <source>Play programado</source>
        <translation>Scheduled play</translation>
    </message>
    <message>
        <source>Até o passo:</source>
        <translation>Up to step:</translation>
    </message>
    <message>
        <source>Relatório de avaliação</source>
        <translation>Evaluation report</translation>
    </message>
    <message>
        <source>O relatório de avaliação conta as respostas do modo livre: escolha o modo &quot;Livre&quot; e toque a lição; ao fim dela o relatório se abre.</source>
        <translation>The evaluation report counts the answers of the free mode: choose the &quot;Free&quot; mode and play the lesson; the report opens at its end.</translation>
    </message>
    <message>
        <source>Salvar imagem</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>imagem (*.png)</source>
        <translation>image (*.png)</translation>
    </message>
    <message>
        <source>A vista não pôde ser capturada; nenhuma imagem foi salva.</source>
        <translation>The view could not be captured; no image was saved.</translation>
    </message>
    <message>
        <source>A imagem não pôde ser salva em &apos;%1&apos;.</source>
        <translation>The image could not be saved to &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Imagem salva em %1</source>
        <translation>Image saved in %1</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Não foi possível encontrar um aplicativo para exibir o arquivo PDF</source>
        <translation>No application was found to show the PDF file</translation>
    </message>
    <message>
        <source>Não foi possível encontrar o arquivo: </source>
        <translation>The file could not be found: </translation>
    </message>
    <message>
        <source>Adicionar peça</source>
        <translation>Add part</translation>
    </message>
    <message>
        <source>Marcador camera</source>
        <translation>Camera marker</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Adicionar passo</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>Salvar estado como inicial</source>
        <translation>Save state as initial</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Rotacionar</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Escalar</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Marcador translação objeto</source>
        <translation>Object translation marker</translation>
    </message>
    <message>
        <source>Marcador de rotação de objeto</source>
        <translation>Object rotation marker</translation>
    </message>
    <message>
        <source>Remover marcador</source>
        <translation>Remove marker</translation>
    </message>
    <message>
        <source>Remover passo</source>
        <translation>Remove step</translation>
    </message>
    <message>
        <source>Salvar projeto</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Marcador escala objeto</source>
        <translation>Object scale marker</translation>
    </message>
    <message>
        <source>Colar Passo</source>
        <translation>Paste Step</translation>
    </message>
    <message>
        <source>Inverter passo</source>
        <translation>Reverse step</translation>
    </message>
    <message>
        <source>Play/Pause sem camera</source>
        <translation>Play/Pause without camera</translation>
    </message>
    <message>
        <source>Adicionar agrupador</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Adicionar partícula</source>
        <translation>Add particle system</translation>
    </message>
    <message>
        <source>Remover objeto</source>
        <translation>Remove object</translation>
    </message>
    <message>
        <source>Marcador transparência de objeto</source>
        <translation>Object transparency marker</translation>
    </message>
    <message>
        <source>Marcador contorno de objeto</source>
        <translation>Object outline marker</translation>
    </message>
    <message>
        <source>Marcador painel textual da cena</source>
        <translation>In-scene text panel marker</translation>
    </message>
    <message>
        <source>Marcador skeleton objeto</source>
        <translation>Object skeleton marker</translation>
    </message>
    <message>
        <source>Usar cenário final anterior</source>
        <translation>Use the previous step&apos;s final scene</translation>
    </message>
    <message>
        <source>Mudar cor de fundo</source>
        <translation>Change background colour</translation>
    </message>
    <message>
        <source>Exibir céu</source>
        <translation>Show sky</translation>
    </message>
    <message>
        <source>Marcador painel textual</source>
        <translation>Text window marker</translation>
    </message>
    <message>
        <source>Salva projeto como...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Velocidade da câmera</source>
        <translation>Camera speed</translation>
    </message>
    <message>
        <source>Propagar estado</source>
        <translation>Propagate state</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Andar</source>
        <translation>Walk</translation>
    </message>
    <message>
        <source>AproximarCamera</source>
        <translation>Zoom to selection</translation>
    </message>
    <message>
        <source>Exibir painéis explicativos</source>
        <translation>Show explanatory panels</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Novo projeto</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Atualizar ambiente 3D durante carregamento.</source>
        <translation>Update the 3D view while loading.</translation>
    </message>
    <message>
        <source>Guiado</source>
        <translation>Guided</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Salvar relatório de avaliação</source>
        <translation>Save evaluation report</translation>
    </message>
    <message>
        <source>Editar Marcador</source>
        <translation>Edit marker</translation>
    </message>
    <message>
        <source>Retirar seleção dos objetos</source>
        <translation>Clear the object selection</translation>
    </message>
    <message>
        <source>Desfazer - Ctrl+Z</source>
        <translation>Undo - Ctrl+Z</translation>
    </message>
    <message>
        <source>Refazer - Ctrl+Y</source>
        <translation>Redo - Ctrl+Y</translation>
    </message>
    <message>
        <source>Marcador  Narração</source>
        <translation>Narration marker</translation>
    </message>
    <message>
        <source>Marcador Som de Objeto</source>
        <translation>Object sound marker</translation>
    </message>
    <message>
        <source>Gravar Video</source>
        <translation>Record video</translation>
    </message>
    <message>
        <source>Conectar Banco de Dados</source>
        <translation>Connect database</translation>
    </message>
    <message>
        <source>Play Programado</source>
        <translation>Scheduled Play</translation>
    </message>
    <message>
        <source>Configuração da gravação de video</source>
        <translation>Video recording settings</translation>
    </message>
    <message>
        <source>Som Ambiente</source>
        <translation>Ambient sound</translation>
    </message>
    <message>
        <source>E&amp;ditar descrição da peça...</source>
        <translation>E&amp;dit part description...</translation>
    </message>
    <message>
        <source>Roteiro</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Roteiro do experimento</source>
        <translation>Experiment script</translation>
    </message>
    <message>
        <source>Referencial Teórico</source>
        <translation>Theoretical background</translation>
    </message>
    <message>
        <source>Selecionar aplicativo para abrir PDF</source>
        <translation>Choose the application that opens PDFs</translation>
    </message>
    <message>
        <source>Manual do Usuário</source>
        <translation>User manual</translation>
    </message>
</context>
<context>
    <name>ModoAula</name>
    <message>
        <source>Aula</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Passos</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Uma resposta errada pode levar a este passo</source>
        <translation>A wrong answer can lead to this step</translation>
    </message>
</context>
<context>
    <name>NoFrameListener</name>
    <message>
        <source>Erro de parâmetros</source>
        <translation>Parameter error</translation>
    </message>
    <message>
        <source>Não os vetores das animaçãoes deve ter o mesmo tamanho</source>
        <translation>The animations&apos; vectors must have the same length</translation>
    </message>
    <message>
        <source>Erro de nome</source>
        <translation>Name error</translation>
    </message>
    <message>
        <source>Não existe uma animação skelleton </source>
        <translation>There is no skeleton animation </translation>
    </message>
    <message>
        <source> para o objeto </source>
        <translation> for the object </translation>
    </message>
</context>
<context>
    <name>ObjetoCena</name>
    <message>
        <source>Erro de nome</source>
        <translation>Name error</translation>
    </message>
    <message>
        <source>O arquivo mesh </source>
        <translation>The mesh file </translation>
    </message>
    <message>
        <source> não pôde ser encontrado no conjunto de resursos válido.</source>
        <translation> could not be found among the valid resources.</translation>
    </message>
    <message>
        <source>Não existe um sistema de partículas </source>
        <translation>There is no particle system </translation>
    </message>
</context>
<context>
    <name>OverlayPreto</name>
    <message>
        <source>Erro de recurso</source>
        <translation>Resource error</translation>
    </message>
    <message>
        <source>O recurso overlay overlay_preto_total não existe.</source>
        <translation>The overlay resource overlay_preto_total does not exist.</translation>
    </message>
    <message>
        <source>O recurso de material preto_total não existe.</source>
        <translation>The material resource preto_total does not exist.</translation>
    </message>
</context>
<context>
    <name>PacoteLicao</name>
    <message>
        <source>faltam recursos da lição: %1</source>
        <translation>the lesson&apos;s resources are missing: %1</translation>
    </message>
    <message>
        <source>o pacote não pôde ser criado em &quot;%1&quot;</source>
        <translation>the package could not be made in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cancelado</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>o pacote não pôde ser escrito: %1</source>
        <translation>the package could not be written: %1</translation>
    </message>
    <message>
        <source>o pacote não pôde ser posto em &quot;%1&quot;</source>
        <translation>the package could not be put in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>o pacote &quot;%1&quot; não pôde ser lido</source>
        <translation>the package &quot;%1&quot; could not be read</translation>
    </message>
    <message>
        <source>a pasta de cache dos pacotes não é conhecida</source>
        <translation>the packages&apos; cache folder is not known</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um pacote de lição (um arquivo ZIP inteiro)</source>
        <translation>&quot;%1&quot; is not a lesson package (a whole ZIP file)</translation>
    </message>
    <message>
        <source>o pacote está danificado</source>
        <translation>the package is damaged</translation>
    </message>
    <message>
        <source>o pacote tem uma entrada que sairia da sua pasta: &quot;%1&quot;</source>
        <translation>the package has an entry that would leave its folder: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>o pacote se abriria em mais de 2 GiB</source>
        <translation>the package would unpack to more than 2 GiB</translation>
    </message>
    <message>
        <source>a entrada &quot;%1&quot; está comprimida mais de 100 vezes</source>
        <translation>the entry &quot;%1&quot; is compressed more than 100 times</translation>
    </message>
    <message>
        <source>o pacote está comprimido mais de 100 vezes</source>
        <translation>the package is compressed more than 100 times</translation>
    </message>
    <message>
        <source>a pasta de cache &quot;%1&quot; não aceita arquivos</source>
        <translation>the cache folder &quot;%1&quot; does not take files</translation>
    </message>
    <message>
        <source>não há espaço na pasta de cache &quot;%1&quot; para abrir o pacote (%2 MiB)</source>
        <translation>there is no room in the cache folder &quot;%1&quot; to open the package (%2 MiB)</translation>
    </message>
    <message>
        <source>a entrada &quot;%1&quot; não pôde ser aberta</source>
        <translation>the entry &quot;%1&quot; could not be opened</translation>
    </message>
    <message>
        <source>a entrada &quot;%1&quot; não pôde ser escrita na pasta de cache &quot;%2&quot; (disco cheio?)</source>
        <translation>the entry &quot;%1&quot; could not be written into the cache folder &quot;%2&quot; (disk full?)</translation>
    </message>
    <message>
        <source>a entrada &quot;%1&quot; está danificada</source>
        <translation>the entry &quot;%1&quot; is damaged</translation>
    </message>
    <message>
        <source>o pacote não tem manifesto</source>
        <translation>the package has no manifest</translation>
    </message>
    <message>
        <source>o arquivo &quot;%1&quot; do pacote não confere com o manifesto</source>
        <translation>the package&apos;s file &quot;%1&quot; does not match the manifest</translation>
    </message>
    <message>
        <source>o arquivo &quot;%1&quot; do pacote não está no manifesto</source>
        <translation>the package&apos;s file &quot;%1&quot; is not in the manifest</translation>
    </message>
    <message>
        <source>o pacote não tem lição</source>
        <translation>the package has no lesson</translation>
    </message>
    <message>
        <source>a pasta &quot;%1&quot; não pôde ser criada</source>
        <translation>the folder &quot;%1&quot; could not be made</translation>
    </message>
</context>
<context>
    <name>PainelOgreQt</name>
    <message>
        <source>Nome da peça:
</source>
        <translation>Part name:
</translation>
    </message>
    <message>
        <source>Descrição:
</source>
        <translation>Description:
</translation>
    </message>
</context>
<context>
    <name>PainelPergunta</name>
    <message>
        <source>Responder (Enter)</source>
        <translation>Answer (Enter)</translation>
    </message>
    <message>
        <source>Certo!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Resposta errada.</source>
        <translation>Wrong answer.</translation>
    </message>
    <message>
        <source>A resposta certa está em verde.</source>
        <translation>The right answer is in green.</translation>
    </message>
</context>
<context>
    <name>Processos</name>
    <message>
        <source>programa não encontrado</source>
        <translation>program not found</translation>
    </message>
    <message>
        <source>cancelado</source>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>SessaoAluno</name>
    <message>
        <source>Aluno</source>
        <translation>Learner</translation>
    </message>
    <message>
        <source>Seu nome, para o relatório:</source>
        <translation>Your name, for the report:</translation>
    </message>
</context>
<context>
    <name>SistemaOgre</name>
    <message>
        <source>Erro ao carregar plugin</source>
        <translation>Error loading plugin</translation>
    </message>
    <message>
        <source>Nenhum sistema de renderização OpenGL ou Direct3D 9 está disponível.</source>
        <translation>No OpenGL or Direct3D 9 render system is available.</translation>
    </message>
    <message>
        <source>Erro no carregamento de recursos</source>
        <translation>Error loading resources</translation>
    </message>
    <message>
        <source>Deve-se criar uma janela Ogre antes de inicializar os recursos.</source>
        <translation>An Ogre window must be made before the resources are initialised.</translation>
    </message>
    <message>
        <source>Erro de recurso duplicado</source>
        <translation>Duplicate resource error</translation>
    </message>
    <message>
        <source>Erro de ponteiro nulo</source>
        <translation>Null pointer error</translation>
    </message>
    <message>
        <source>Não existe uma cena Default. Será retornado NULL</source>
        <translation>There is no default scene. NULL will be returned</translation>
    </message>
    <message>
        <source>Não existe um painel Default. Será retornado NULL</source>
        <translation>There is no default panel. NULL will be returned</translation>
    </message>
    <message>
        <source>Erro de nome</source>
        <translation>Name error</translation>
    </message>
    <message>
        <source>Não existe um painel como o nome </source>
        <translation>There is no panel named </translation>
    </message>
    <message>
        <source>. Será retornado NULL</source>
        <translation>. NULL will be returned</translation>
    </message>
</context>
<context>
    <name>TelaInicial</name>
    <message>
        <source>Nenhuma lição aberta</source>
        <translation>No lesson open</translation>
    </message>
    <message>
        <source>Comece uma lição nova, abra uma que já existe ou veja a de demonstração.</source>
        <translation>Start a new lesson, open one that exists or see the demonstration.</translation>
    </message>
    <message>
        <source>Abra uma lição ou veja a de demonstração.</source>
        <translation>Open a lesson or see the demonstration.</translation>
    </message>
    <message>
        <source>Nova lição</source>
        <translation>New lesson</translation>
    </message>
    <message>
        <source>Importar modelo 3D…</source>
        <translation>Import 3D model…</translation>
    </message>
    <message>
        <source>Abrir lição…</source>
        <translation>Open lesson…</translation>
    </message>
    <message>
        <source>Abrir a lição de demonstração</source>
        <translation>Open the demonstration lesson</translation>
    </message>
    <message>
        <source>Lições recentes</source>
        <translation>Recent lessons</translation>
    </message>
    <message>
        <source>Nenhuma lição recente</source>
        <translation>No recent lessons</translation>
    </message>
</context>
<context>
    <name>TextoRelatorio</name>
    <message>
        <source>Usuário </source>
        <translation>User </translation>
    </message>
    <message>
        <source>Lição: </source>
        <translation>Lesson: </translation>
    </message>
    <message>
        <source>Tentativas: </source>
        <translation>Attempts: </translation>
    </message>
    <message>
        <source>Acertos: </source>
        <translation>Right: </translation>
    </message>
    <message>
        <source>Erros: </source>
        <translation>Wrong: </translation>
    </message>
    <message>
        <source>Taxa de acerto: </source>
        <translation>Success rate: </translation>
    </message>
    <message>
        <source>Percurso:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source> (revisão)</source>
        <translation> (review)</translation>
    </message>
    <message>
        <source> (certa)</source>
        <translation> (right)</translation>
    </message>
    <message>
        <source> (errada)</source>
        <translation> (wrong)</translation>
    </message>
    <message>
        <source>Respostas: </source>
        <translation>Answers: </translation>
    </message>
    <message>
        <source>Tentativas esgotadas</source>
        <translation>No attempts left</translation>
    </message>
    <message>
        <source>Pontos: %1 de %2</source>
        <translation>Points: %1 of %2</translation>
    </message>
    <message>
        <source>Lição encerrada: tentativas esgotadas</source>
        <translation>Lesson ended: no attempts left</translation>
    </message>
    <message>
        <source>Pontos: %1 de %2 (%3%)</source>
        <translation>Points: %1 of %2 (%3%)</translation>
    </message>
    <message>
        <source>Nota mínima: %1%</source>
        <translation>Pass mark: %1%</translation>
    </message>
    <message>
        <source>Resultado: </source>
        <translation>Result: </translation>
    </message>
    <message>
        <source>aprovado</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>reprovado</source>
        <translation>failed</translation>
    </message>
</context>
<context>
    <name>VerificacaoLicao</name>
    <message>
        <source>translação</source>
        <translation>translation</translation>
    </message>
    <message>
        <source>rotação</source>
        <translation>rotation</translation>
    </message>
    <message>
        <source>escala</source>
        <translation>scale</translation>
    </message>
    <message>
        <source>transparência</source>
        <translation>transparency</translation>
    </message>
    <message>
        <source>skeleton</source>
        <translation>skeleton</translation>
    </message>
    <message>
        <source>câmera</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>painel textual da cena</source>
        <translation>in-scene text panel</translation>
    </message>
    <message>
        <source>contorno</source>
        <translation>outline</translation>
    </message>
    <message>
        <source>painel textual</source>
        <translation>text window</translation>
    </message>
    <message>
        <source>narração</source>
        <translation>narration</translation>
    </message>
    <message>
        <source>som de objeto</source>
        <translation>object sound</translation>
    </message>
    <message>
        <source>o arquivo não guarda este texto: %1</source>
        <translation>the file cannot hold this text: %1</translation>
    </message>
    <message>
        <source>o grupo &quot;%1&quot; não está no projeto</source>
        <translation>the group &quot;%1&quot; is not in the project</translation>
    </message>
    <message>
        <source>a peça é, pelos seus grupos, pai de si mesma</source>
        <translation>through its groups, the part is its own parent</translation>
    </message>
    <message>
        <source>a peça não tem malha</source>
        <translation>the part has no mesh</translation>
    </message>
    <message>
        <source>o arquivo da malha &quot;%1&quot; está danificado: %2</source>
        <translation>the mesh file &quot;%1&quot; is damaged: %2</translation>
    </message>
    <message>
        <source>a malha &quot;%1&quot; não está em nenhuma pasta de recursos</source>
        <translation>the mesh &quot;%1&quot; is in no resource folder</translation>
    </message>
    <message>
        <source>o esqueleto &quot;%1&quot; da malha não está em nenhuma pasta de recursos</source>
        <translation>the mesh&apos;s skeleton &quot;%1&quot; is in no resource folder</translation>
    </message>
    <message>
        <source>o material &quot;%1&quot; não está definido em nenhum script</source>
        <translation>the material &quot;%1&quot; is defined in no script</translation>
    </message>
    <message>
        <source>a textura &quot;%1&quot; do material &quot;%2&quot; não está em nenhuma pasta de recursos</source>
        <translation>the texture &quot;%1&quot; of the material &quot;%2&quot; is in no resource folder</translation>
    </message>
    <message>
        <source>o documento &quot;%1&quot; não está na pasta de recursos</source>
        <translation>the document &quot;%1&quot; is not in the resource folder</translation>
    </message>
    <message>
        <source>a pergunta tem menos de duas respostas</source>
        <translation>the question has fewer than two answers</translation>
    </message>
    <message>
        <source>a pergunta tem mais de seis respostas</source>
        <translation>the question has more than six answers</translation>
    </message>
    <message>
        <source>a pergunta não tem nenhuma resposta certa</source>
        <translation>the question has no right answer</translation>
    </message>
    <message>
        <source>a pergunta não tem texto</source>
        <translation>the question has no text</translation>
    </message>
    <message>
        <source>o passo não pergunta nada: sua avaliação não é usada</source>
        <translation>the step asks nothing: its assessment is not used</translation>
    </message>
    <message>
        <source>uma resposta errada leva ao passo %1, que não existe</source>
        <translation>a wrong answer leads to step %1, which does not exist</translation>
    </message>
    <message>
        <source>nenhum caminho da lição chega a este passo</source>
        <translation>no path through the lesson reaches this step</translation>
    </message>
    <message>
        <source>laço sem saída: deste passo a lição nunca chega ao fim</source>
        <translation>loop with no way out: from this step the lesson never reaches its end</translation>
    </message>
    <message>
        <source>o passo é condicional e não tem nenhuma peça como resposta</source>
        <translation>the step is conditional and has no part as its answer</translation>
    </message>
    <message>
        <source>a resposta do passo condicional não está no projeto</source>
        <translation>the conditional step&apos;s answer is not in the project</translation>
    </message>
    <message>
        <source>o passo dura %1 s, menos que o fade (mais de %2 s)</source>
        <translation>the step lasts %1 s, less than the fade (more than %2 s)</translation>
    </message>
    <message>
        <source>o passo seguinte dura %1 s, menos que o fade (mais de %2 s)</source>
        <translation>the next step lasts %1 s, less than the fade (more than %2 s)</translation>
    </message>
    <message>
        <source>o marcador termina em %1 s, depois do fim do passo (%2 s)</source>
        <translation>the marker ends at %1 s, after the step&apos;s end (%2 s)</translation>
    </message>
    <message>
        <source>as listas de pontos do marcador têm tamanhos diferentes</source>
        <translation>the marker&apos;s point lists have different lengths</translation>
    </message>
    <message>
        <source>o som &quot;%1&quot; não está em nenhuma pasta de recursos</source>
        <translation>the sound &quot;%1&quot; is in no resource folder</translation>
    </message>
    <message>
        <source>o esqueleto da malha não tem a animação &quot;%1&quot;</source>
        <translation>the mesh&apos;s skeleton has no animation &quot;%1&quot;</translation>
    </message>
    <message>
        <source>passo %1 &quot;%2&quot;</source>
        <translation>step %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>erro</source>
        <translation>error</translation>
    </message>
    <message>
        <source>aviso</source>
        <translation>warning</translation>
    </message>
</context>
<context>
    <name>WidgetProjeto</name>
    <message>
        <source>Salvar projeto</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>O projeto não foi salvo em &quot;%1&quot;:
%2</source>
        <translation>The project was not saved to &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>o arquivo não contém um projeto</source>
        <translation>the file does not hold a project</translation>
    </message>
    <message>
        <source>Abrir projeto</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Não foi possível abrir o projeto &quot;%1&quot;: %2.
O projeto aberto não foi alterado.</source>
        <translation>The project &quot;%1&quot; could not be opened: %2.
The open project was not changed.</translation>
    </message>
    <message>
        <source>Carregando.</source>
        <translation>Loading.</translation>
    </message>
    <message>
        <source>Removendo passo </source>
        <translation>Removing step </translation>
    </message>
    <message>
        <source>Removendo objetos mesh.</source>
        <translation>Removing mesh objects.</translation>
    </message>
    <message>
        <source>Removendo objetos agrupadores.</source>
        <translation>Removing group objects.</translation>
    </message>
    <message>
        <source>Removendo partículas.</source>
        <translation>Removing particle systems.</translation>
    </message>
    <message>
        <source>Carregando </source>
        <translation>Loading </translation>
    </message>
    <message>
        <source>Carregando passo </source>
        <translation>Loading step </translation>
    </message>
    <message>
        <source>Objetos que são pais uns dos outros foram colocados na raiz da cena: %1.</source>
        <translation>Objects that are each other&apos;s parents were placed at the root of the scene: %1.</translation>
    </message>
    <message>
        <source>O objeto &quot;%1&quot; foi renomeado para &quot;%2&quot;.</source>
        <translation>The object &quot;%1&quot; was renamed &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>O projeto &quot;%1&quot; foi aberto com diferenças:
</source>
        <translation>The project &quot;%1&quot; was opened with differences:
</translation>
    </message>
    <message>
        <source>adicionar lista de objetos</source>
        <translation>add object list</translation>
    </message>
    <message>
        <source>Adicionar lista de objetos</source>
        <translation>Add object list</translation>
    </message>
    <message>
        <source>Não foi possível ler a lista de objetos &quot;%1&quot;: %2.</source>
        <translation>The object list &quot;%1&quot; could not be read: %2.</translation>
    </message>
    <message>
        <source>Objeto duplicado</source>
        <translation>Duplicate object</translation>
    </message>
    <message>
        <source>Um objeto com o nome </source>
        <translation>An object named </translation>
    </message>
    <message>
        <source> já existe.
</source>
        <translation> already exists.
</translation>
    </message>
    <message>
        <source>Substituí-lo remove também: </source>
        <translation>Replacing it also removes: </translation>
    </message>
    <message>
        <source>Deseja substituir o objeto existente?</source>
        <translation>Do you want to replace the existing object?</translation>
    </message>
    <message>
        <source>usar cenário final anterior</source>
        <translation>use previous final scene</translation>
    </message>
    <message>
        <source>salvar estado como inicial</source>
        <translation>save state as initial</translation>
    </message>
    <message>
        <source>colar passo</source>
        <translation>paste step</translation>
    </message>
    <message>
        <source>inverter passo</source>
        <translation>invert step</translation>
    </message>
    <message>
        <source>editar linha do tempo</source>
        <translation>edit timeline</translation>
    </message>
    <message>
        <source>editar marcador</source>
        <translation>edit marker</translation>
    </message>
    <message>
        <source>adicionar marcador</source>
        <translation>add marker</translation>
    </message>
    <message>
        <source>remover marcador</source>
        <translation>remove marker</translation>
    </message>
    <message>
        <source>renomear objeto</source>
        <translation>rename object</translation>
    </message>
    <message>
        <source>0 segundos</source>
        <translation>0 seconds</translation>
    </message>
    <message>
        <source> segundos</source>
        <translation> seconds</translation>
    </message>
    <message>
        <source>remover objeto</source>
        <translation>remove object</translation>
    </message>
    <message>
        <source>inserir agrupador</source>
        <translation>insert group</translation>
    </message>
    <message>
        <source>inserir partícula</source>
        <translation>insert particle system</translation>
    </message>
    <message>
        <source>inserir peça</source>
        <translation>insert part</translation>
    </message>
    <message>
        <source>importar modelo</source>
        <translation>import model</translation>
    </message>
    <message>
        <source>Transição para o próximo passo</source>
        <translation>Transition to the next step</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Condicional</source>
        <translation>Conditional</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Pergunta</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Avaliação...</source>
        <translation>Assessment...</translation>
    </message>
    <message>
        <source>O que uma resposta errada faz, tentativas, dica e pontos</source>
        <translation>What a wrong answer does, attempts, hint and points</translation>
    </message>
    <message>
        <source>Duração do passo</source>
        <translation>Step duration</translation>
    </message>
    <message>
        <source>Manter valores</source>
        <translation>Keep values</translation>
    </message>
    <message>
        <source>Uma resposta errada pode levar a este passo</source>
        <translation>A wrong answer can lead to this step</translation>
    </message>
    <message>
        <source>inserir passo</source>
        <translation>insert step</translation>
    </message>
    <message>
        <source>remover passo</source>
        <translation>remove step</translation>
    </message>
    <message>
        <source>Nome do passo</source>
        <translation>Step name</translation>
    </message>
    <message>
        <source>Novo nome:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>O nome tem caracteres que o projeto não guarda.</source>
        <translation>The name has characters the project cannot hold.</translation>
    </message>
    <message>
        <source>renomear passo</source>
        <translation>rename step</translation>
    </message>
    <message>
        <source>mudar duração</source>
        <translation>change duration</translation>
    </message>
    <message>
        <source>mudar transição</source>
        <translation>change transition</translation>
    </message>
    <message>
        <source>Transição Fade</source>
        <translation>Fade transition</translation>
    </message>
    <message>
        <source>Não é possível colocar este tipo de transição.
</source>
        <translation>This kind of transition cannot be set.
</translation>
    </message>
    <message>
        <source>O tempo de duração deste passo deve ser maior que 1.5 segundos.</source>
        <translation>This step must last longer than 1.5 seconds.</translation>
    </message>
    <message>
        <source>O tempo de duração do passo seguinte deve ser maior que 1.5 segundos.</source>
        <translation>The next step must last longer than 1.5 seconds.</translation>
    </message>
    <message>
        <source>Clique na peça que o aluno deve escolher (Ctrl+clique: várias; Esc ou Enter: voltar).</source>
        <translation>Click the part the learner must pick (Ctrl+click: several; Esc or Enter: back).</translation>
    </message>
    <message>
        <source>mudar avaliação</source>
        <translation>change assessment</translation>
    </message>
    <message>
        <source>mudar nota mínima</source>
        <translation>change pass mark</translation>
    </message>
</context>
</TS>
