<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>quindle</name>
    <message>
        <source>Decode</source>
        <translation>Decifrar</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Upload a text file</source>
        <translation>Abrir arquivo de texto</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>Generate a key</source>
        <translation>Gerar uma chave</translation>
    </message>
    <message>
        <source>Single digit key</source>
        <translation>Chave de um dígito</translation>
    </message>
    <message>
        <source>Multi digit key</source>
        <translation>Chave multidígito</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>Write your text here:</source>
        <translation>Escreva seu texto aqui:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Chave:</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chave</translation>
    </message>
    <message>
        <source>input text</source>
        <translation>texto de entrada</translation>
    </message>
    <message>
        <source>output text</source>
        <translation>texto de saída</translation>
    </message>
    <message>
        <source>output here</source>
        <translation>saída aqui</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Encontrar a chave</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit anyway</source>
        <translation>Editar mesmo assim</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>The key holds no digit. Type digits, for example 31415.</source>
        <translation>A chave não tem nenhum dígito. Use dígitos, por exemplo 31415.</translation>
    </message>
    <message>
        <source>%1 failed: there was not enough memory. Close other programs or use a smaller text.</source>
        <translation>%1 falhou: não havia memória suficiente. Feche outros programas ou use um texto menor.</translation>
    </message>
    <message>
        <source>%1 failed unexpectedly. Try again, or start the program from a terminal to see why.</source>
        <translation>%1 falhou inesperadamente. Tente novamente ou inicie o programa em um terminal para ver o motivo.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 caractere</numerusform>
            <numerusform>%1 caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 lines</source>
        <translation>
            <numerusform>%1 em %2 linha</numerusform>
            <numerusform>%1 em %2 linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving the text into the editor</source>
        <translation>Movendo o texto para o editor</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as on a typed text.</source>
        <translation>“Cifrar”, “Decifrar” e “salvar” funcionam nele como em um texto digitado.</translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation>
            <numerusform>Este texto é mostrado somente para leitura: tem uma linha de %1 caractere, e o editor aceita linhas de até %2. %3</numerusform>
            <numerusform>Este texto é mostrado somente para leitura: tem uma linha de %1 caracteres, e o editor aceita linhas de até %2. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation>
            <numerusform>Este texto é mostrado somente para leitura: tem %1 linha, e o editor aceita até %2. %3</numerusform>
            <numerusform>Este texto é mostrado somente para leitura: tem %1 linhas, e o editor aceita até %2. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>This text (%1) is shown read-only: the editor would be slow with it. %2</source>
        <translation>Este texto (%1) é mostrado somente para leitura: o editor ficaria lento com ele. %2</translation>
    </message>
    <message>
        <source>Paste did nothing</source>
        <translation>Colar não fez nada</translation>
    </message>
    <message>
        <source>paste a smaller text</source>
        <translation>cole um texto menor</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Colando</translation>
    </message>
    <message>
        <source>The text stays read-only: it has a line longer than the editor takes.</source>
        <translation>O texto continua somente para leitura: tem uma linha mais longa do que o editor aceita.</translation>
    </message>
    <message>
        <source>The text stays read-only: it has more lines than the editor takes.</source>
        <translation>O texto continua somente para leitura: tem mais linhas do que o editor aceita.</translation>
    </message>
    <message>
        <source>The text stays read-only</source>
        <translation>O texto continua somente para leitura</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as it is.</source>
        <translation>“Cifrar”, “Decifrar” e “salvar” funcionam nele do jeito que está.</translation>
    </message>
    <message numerus="yes">
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation>
            <numerusform>Essa edição criaria uma linha de %1 caractere, e o editor aceita linhas de até %2. Nada foi alterado.</numerusform>
            <numerusform>Essa edição criaria uma linha de %1 caracteres, e o editor aceita linhas de até %2. Nada foi alterado.</numerusform>
        </translation>
    </message>
    <message>
        <source>write something first</source>
        <translation>escreva algo primeiro</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Cifrando</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decifrando</translation>
    </message>
    <message>
        <source>%1 did nothing</source>
        <translation>%1 não fez nada</translation>
    </message>
    <message>
        <source>use a shorter text</source>
        <translation>use um texto mais curto</translation>
    </message>
    <message>
        <source>generate a key first</source>
        <translation>gere uma chave primeiro</translation>
    </message>
    <message>
        <source>type a key first. don&apos;t mess it up</source>
        <translation>digite uma chave primeiro. não vá fazer besteira</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espanhol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>holandês</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>português</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polonês</translation>
    </message>
    <message numerus="yes">
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation>
            <numerusform>Poucas letras para encontrar a chave: o texto tem %1 letra de a a z, e são necessárias pelo menos %2. Escreva ou carregue um texto mais longo.</numerusform>
            <numerusform>Poucas letras para encontrar a chave: o texto tem %1 letras de a a z, e são necessárias pelo menos %2. Escreva ou carregue um texto mais longo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2. Press Decode to read it.</source>
        <translation>Chave %1 encontrada: o texto fica legível em %2. Pressione “Decifrar” para lê-lo.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>Não foi possível carregar %1</translation>
    </message>
    <message>
        <source>load a smaller file</source>
        <translation>carregue um arquivo menor</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Carregando %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation>
            <numerusform>Foi solto %1 arquivo, e a área de entrada aceita um. Solte um único arquivo de texto.</numerusform>
            <numerusform>Foram soltos %1 arquivos, e a área de entrada aceita um. Solte um único arquivo de texto.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a file on this computer. Save it to a folder first, then drop the saved file.</source>
        <translation>%1 não é um arquivo deste computador. Salve-o primeiro em uma pasta e depois solte o arquivo salvo.</translation>
    </message>
    <message>
        <source>What was dropped</source>
        <translation>O que foi solto</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a single text file from it.</source>
        <translation>%1 é uma pasta. Solte um único arquivo de texto dela.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>Arquivo salvo com sucesso!</translation>
    </message>
    <message>
        <source>save ask?</source>
        <translation>salvar o quê?</translation>
    </message>
    <message>
        <source>What do you want to save?</source>
        <translation>O que você quer salvar?</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>text pole</source>
        <translation>área de texto</translation>
    </message>
    <message>
        <source>Add the key to the file?</source>
        <translation>Adicionar a chave ao arquivo?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvando %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Não foi possível salvar %1</translation>
    </message>
    <message>
        <source>Close notice</source>
        <translation>Fechar aviso</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>O texto colado</translation>
    </message>
    <message>
        <source>key press</source>
        <translation>Esta tecla</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>O que foi solto</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Esta entrada</translation>
    </message>
    <message numerus="yes">
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation>
            <numerusform>%1 criaria uma chave de %2 caractere, e o campo da chave aceita chaves de até %3. Nada foi alterado.</numerusform>
            <numerusform>%1 criaria uma chave de %2 caracteres, e o campo da chave aceita chaves de até %3. Nada foi alterado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million</source>
        <translation>
            <numerusform>%1 milhão de</numerusform>
            <numerusform>%1 milhões de</numerusform>
        </translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>Could not load %1: it is %2, not a text file. Choose a text file.</source>
        <translation>Não foi possível carregar %1: é %2, não um arquivo de texto. Escolha um arquivo de texto.</translation>
    </message>
    <message>
        <source>Could not load %1: you may not read it. Ask its owner for access, or choose another file.</source>
        <translation>Não foi possível carregar %1: você não tem permissão para lê-lo. Peça acesso ao dono, ou escolha outro arquivo.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Choose another file.</source>
        <translation>Não foi possível carregar %1: %2. Escolha outro arquivo.</translation>
    </message>
    <message>
        <source>Could not save %1: the key has a broken character at position %2. Delete it and save again.</source>
        <translation>Não foi possível salvar %1: a chave tem um caractere quebrado na posição %2. Apague-o e salve de novo.</translation>
    </message>
    <message>
        <source>Could not save %1: the text has a broken character at line %2, column %3. Delete it and save again.</source>
        <translation>Não foi possível salvar %1: o texto tem um caractere quebrado na linha %2, coluna %3. Apague-o e salve de novo.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is %2, not a regular file. Choose another name.</source>
        <translation>Não foi possível sobrescrever %1: é %2, não um arquivo comum. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only, marked immutable (chattr +i). Choose another name.</source>
        <translation>Não foi possível salvar %1: o arquivo é somente leitura, marcado como imutável (chattr +i). Escolha outro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is marked append-only (chattr +a), so it cannot be written anew. Choose another name.</source>
        <translation>Não foi possível salvar %1: o arquivo está marcado como somente acréscimo (chattr +a), por isso não pode ser reescrito. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write in %2. Choose another folder.</source>
        <translation>Não foi possível salvar %1: você não tem permissão para gravar em %2. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write to it. Choose another name.</source>
        <translation>Não foi possível salvar %1: você não tem permissão para gravar nele. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: there is no folder %2. Choose another folder.</source>
        <translation>Não foi possível salvar %1: a pasta %2 não existe. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a link into the folder %2, which does not exist. Choose another name.</source>
        <translation>Não foi possível salvar %1: é um link para a pasta %2, que não existe. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link that leads through too many others, or round in a loop. Choose another name.</source>
        <translation>Não foi possível salvar %1: é um link simbólico que passa por muitos outros, ou que gira em círculo. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full. Free some space, or choose another folder.</source>
        <translation>Não foi possível salvar %1: o disco está cheio. Libere espaço ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be too large for this disk. Choose another folder.</source>
        <translation>Não foi possível salvar %1: o arquivo seria grande demais para este disco. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is read-only. Choose another folder.</source>
        <translation>Não foi possível salvar %1: o disco é somente leitura. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Could not save %1: the name is too long. Choose a shorter name.</source>
        <translation>Não foi possível salvar %1: o nome é longo demais. Escolha um nome mais curto.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source> The file was being written in place and may now be damaged: save it again.</source>
        <translation> O arquivo estava sendo regravado diretamente e pode estar danificado: salve-o de novo.</translation>
    </message>
    <message>
        <source> The old file is unchanged.</source>
        <translation> O arquivo anterior não foi alterado.</translation>
    </message>
    <message>
        <source>Could not load %1: there is no such file. Choose another file.</source>
        <translation>Não foi possível carregar %1: esse arquivo não existe. Escolha outro arquivo.</translation>
    </message>
    <message>
        <source>Could not load %1: it is not a text file. Choose a text file.</source>
        <translation>Não foi possível carregar %1: não é um arquivo de texto. Escolha um arquivo de texto.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. Save it as UTF-8 and load it again.</source>
        <translation>%1 não é texto UTF-8. Salve-o como UTF-8 e carregue-o de novo.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is a folder. Choose another name.</source>
        <translation>Não foi possível sobrescrever %1: é uma pasta. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only. Choose another name, or make the file writable first. The old file is unchanged.</source>
        <translation>Não foi possível salvar %1: o arquivo é somente leitura. Escolha outro nome, ou antes torne o arquivo gravável. O arquivo anterior não foi alterado.</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. %3</source>
        <translation>%1: %2. Nada foi alterado. %3</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Feche outros programas e tente novamente.</translation>
    </message>
    <message>
        <source>Close other programs and try again, or %1.</source>
        <translation>Feche outros programas e tente novamente, ou %1.</translation>
    </message>
    <message numerus="yes">
        <source>the text has %1 characters, more than a text area can hold (%2)</source>
        <translation>
            <numerusform>o texto tem %1 caractere, mais do que uma área de texto comporta (%2)</numerusform>
            <numerusform>o texto tem %1 caracteres, mais do que uma área de texto comporta (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one of its lines has %1 characters, more than a text area can show in one line (%2)</source>
        <translation>
            <numerusform>uma das linhas tem %1 caractere, mais do que uma área de texto pode mostrar em uma linha (%2)</numerusform>
            <numerusform>uma das linhas tem %1 caracteres, mais do que uma área de texto pode mostrar em uma linha (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Break that line into shorter lines first.</source>
        <translation>Divida essa linha em linhas mais curtas primeiro.</translation>
    </message>
    <message>
        <source>there is not enough free memory (about %1 more is needed, %2 is free)</source>
        <translation>não há memória livre suficiente (são necessários cerca de %1 a mais, %2 livres)</translation>
    </message>
    <message numerus="yes">
        <source>the file is too big for a text area (%1; a text area holds at most %2 characters)</source>
        <translation>
            <numerusform>o arquivo é grande demais para uma área de texto (%1; uma área de texto comporta no máximo %2 caractere)</numerusform>
            <numerusform>o arquivo é grande demais para uma área de texto (%1; uma área de texto comporta no máximo %2 caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>a kernel file (on %1)</source>
        <translation>um arquivo do kernel (em %1)</translation>
    </message>
    <message>
        <source>Could not save %1: it would be larger than this program may write a file (its file size limit, ulimit -f, is %2). Start the program with a higher limit, or save a shorter text.</source>
        <translation>Não foi possível salvar %1: ele ficaria maior do que este programa pode gravar em um arquivo (seu limite de tamanho de arquivo, ulimit -f, é de %2). Inicie o programa com um limite maior ou salve um texto mais curto.</translation>
    </message>
    <message>
        <source>Could not load %1: it changed while it was read. Load it again once nothing writes to it.</source>
        <translation>Não foi possível carregar %1: ele mudou enquanto era lido. Carregue-o de novo quando nada estiver gravando nele.</translation>
    </message>
    <message>
        <source>Use as input</source>
        <translation>Usar como entrada</translation>
    </message>
    <message>
        <source>Loaded %1. The other files named with it were left: the input area holds one text at a time.</source>
        <translation>%1 foi carregado. Os demais arquivos indicados com ele foram deixados de lado: a área de entrada comporta um texto por vez.</translation>
    </message>
    <message>
        <source>Could not use the output as input</source>
        <translation>Não foi possível usar a saída como entrada</translation>
    </message>
    <message>
        <source>Using the output as input</source>
        <translation>Usando a saída como entrada</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>tcheco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>dinamarquês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>finlandês</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>croata</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>húngaro</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>indonésio</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>norueguês bokmål</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>romeno</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>eslovaco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>esloveno</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>sueco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turco</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits makes this text read as one of the %2 languages Find the key knows.</source>
        <translation>
            <numerusform>Nenhuma chave de até %1 dígito torna este texto legível em um dos %2 idiomas que “Encontrar a chave” conhece.</numerusform>
            <numerusform>Nenhuma chave de até %1 dígitos torna este texto legível em um dos %2 idiomas que “Encontrar a chave” conhece.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find the key with a known word…</source>
        <translation>Encontrar a chave com uma palavra conhecida…</translation>
    </message>
    <message>
        <source>Find the key with a known word</source>
        <translation>Encontrar a chave com uma palavra conhecida</translation>
    </message>
    <message>
        <source>A word of the plain text (a name, a greeting, “the”):</source>
        <translation>Uma palavra do texto original (um nome, uma saudação, “o”):</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits puts “%2” anywhere in this text.</source>
        <translation>
            <numerusform>Nenhuma chave de até %1 dígito coloca “%2” em parte alguma deste texto.</numerusform>
            <numerusform>Nenhuma chave de até %1 dígitos coloca “%2” em parte alguma deste texto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</source>
        <translation>
            <numerusform>Nenhuma chave de até %1 dígito que coloque “%2” neste texto o torna legível em um dos %3 idiomas que “Encontrar a chave” conhece.</numerusform>
            <numerusform>Nenhuma chave de até %1 dígitos que coloque “%2” neste texto o torna legível em um dos %3 idiomas que “Encontrar a chave” conhece.</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2 and holds “%3”. Press Decode to read it.</source>
        <translation>Chave %1 encontrada: o texto fica legível em %2 e contém “%3”. Pressione “Decifrar” para lê-lo.</translation>
    </message>
    <message numerus="yes">
        <source> Other keys that may fit: %1.</source>
        <translation>
            <numerusform> Outra chave que pode servir: %1.</numerusform>
            <numerusform> Outras chaves que podem servir: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quindle::TextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
</TS>
