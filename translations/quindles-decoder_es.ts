<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>quindle</name>
    <message>
        <source>Decode</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Upload a text file</source>
        <translation>Abrir fichero de texto</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>Generate a key</source>
        <translation>Generar una clave</translation>
    </message>
    <message>
        <source>Single digit key</source>
        <translation>Clave de un dígito</translation>
    </message>
    <message>
        <source>Multi digit key</source>
        <translation>Clave multidígito</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>Write your text here:</source>
        <translation>Escriba su texto aquí:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Clave:</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clave</translation>
    </message>
    <message>
        <source>input text</source>
        <translation>texto de entrada</translation>
    </message>
    <message>
        <source>output text</source>
        <translation>texto de salida</translation>
    </message>
    <message>
        <source>output here</source>
        <translation>salida aquí</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Encontrar la clave</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit anyway</source>
        <translation>Editar igualmente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>The key holds no digit. Type digits, for example 31415.</source>
        <translation>La clave no contiene ningún dígito. Escriba dígitos, por ejemplo 31415.</translation>
    </message>
    <message>
        <source>%1 failed: there was not enough memory. Close other programs or use a smaller text.</source>
        <translation>%1 falló: no había memoria suficiente. Cierre otros programas o use un texto más pequeño.</translation>
    </message>
    <message>
        <source>%1 failed unexpectedly. Try again, or start the program from a terminal to see why.</source>
        <translation>%1 falló inesperadamente. Inténtelo de nuevo, o inicie el programa desde un terminal para ver por qué.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 carácter</numerusform>
            <numerusform>%1 caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 lines</source>
        <translation>
            <numerusform>%1 en %2 línea</numerusform>
            <numerusform>%1 en %2 líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving the text into the editor</source>
        <translation>Pasando el texto al editor</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as on a typed text.</source>
        <translation>«Cifrar», «Descifrar» y «guardar» funcionan con él como con un texto escrito.</translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation>
            <numerusform>Este texto se muestra en solo lectura: tiene una línea de %1 carácter, y el editor admite líneas de hasta %2. %3</numerusform>
            <numerusform>Este texto se muestra en solo lectura: tiene una línea de %1 caracteres, y el editor admite líneas de hasta %2. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation>
            <numerusform>Este texto se muestra en solo lectura: tiene %1 línea, y el editor admite hasta %2. %3</numerusform>
            <numerusform>Este texto se muestra en solo lectura: tiene %1 líneas, y el editor admite hasta %2. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>This text (%1) is shown read-only: the editor would be slow with it. %2</source>
        <translation>Este texto (%1) se muestra en solo lectura: el editor iría lento con él. %2</translation>
    </message>
    <message>
        <source>Paste did nothing</source>
        <translation>Pegar no hizo nada</translation>
    </message>
    <message>
        <source>paste a smaller text</source>
        <translation>pegue un texto más pequeño</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Pegando</translation>
    </message>
    <message>
        <source>The text stays read-only: it has a line longer than the editor takes.</source>
        <translation>El texto sigue en solo lectura: tiene una línea más larga de lo que admite el editor.</translation>
    </message>
    <message>
        <source>The text stays read-only: it has more lines than the editor takes.</source>
        <translation>El texto sigue en solo lectura: tiene más líneas de las que admite el editor.</translation>
    </message>
    <message>
        <source>The text stays read-only</source>
        <translation>El texto sigue en solo lectura</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as it is.</source>
        <translation>«Cifrar», «Descifrar» y «guardar» funcionan con él tal como está.</translation>
    </message>
    <message numerus="yes">
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation>
            <numerusform>Esa edición daría una línea de %1 carácter, y el editor admite líneas de hasta %2. No se ha cambiado nada.</numerusform>
            <numerusform>Esa edición daría una línea de %1 caracteres, y el editor admite líneas de hasta %2. No se ha cambiado nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>write something first</source>
        <translation>escriba algo primero</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Cifrando</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Descifrando</translation>
    </message>
    <message>
        <source>%1 did nothing</source>
        <translation>%1 no hizo nada</translation>
    </message>
    <message>
        <source>use a shorter text</source>
        <translation>use un texto más corto</translation>
    </message>
    <message>
        <source>generate a key first</source>
        <translation>genere una clave primero</translation>
    </message>
    <message>
        <source>type a key first. don&apos;t mess it up</source>
        <translation>escriba una clave primero. no se equivoque</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>neerlandés</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugués</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polaco</translation>
    </message>
    <message numerus="yes">
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation>
            <numerusform>Demasiado pocas letras para encontrar la clave: el texto tiene %1 letra de la a a la z, y hacen falta al menos %2. Escriba o cargue un texto más largo.</numerusform>
            <numerusform>Demasiado pocas letras para encontrar la clave: el texto tiene %1 letras de la a a la z, y hacen falta al menos %2. Escriba o cargue un texto más largo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2. Press Decode to read it.</source>
        <translation>Clave %1 encontrada: el texto se lee en %2. Pulse «Descifrar» para leerlo.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Seleccionar fichero</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>No se pudo cargar %1</translation>
    </message>
    <message>
        <source>load a smaller file</source>
        <translation>cargue un fichero más pequeño</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Cargando %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation>
            <numerusform>Se soltó %1 fichero, y el área de entrada solo admite uno. Suelte un único fichero de texto.</numerusform>
            <numerusform>Se soltaron %1 ficheros, y el área de entrada solo admite uno. Suelte un único fichero de texto.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a file on this computer. Save it to a folder first, then drop the saved file.</source>
        <translation>%1 no es un fichero de este equipo. Guárdelo primero en una carpeta y luego suelte el fichero guardado.</translation>
    </message>
    <message>
        <source>What was dropped</source>
        <translation>Lo que se soltó</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a single text file from it.</source>
        <translation>%1 es una carpeta. Suelte un único fichero de texto de ella.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar fichero</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheros de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>¡Fichero guardado correctamente!</translation>
    </message>
    <message>
        <source>save ask?</source>
        <translation>¿guardar qué?</translation>
    </message>
    <message>
        <source>What do you want to save?</source>
        <translation>¿Qué quiere guardar?</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>text pole</source>
        <translation>área de texto</translation>
    </message>
    <message>
        <source>Add the key to the file?</source>
        <translation>¿Añadir la clave al fichero?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>Close notice</source>
        <translation>Cerrar aviso</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Lo pegado</translation>
    </message>
    <message>
        <source>key press</source>
        <translation>Esta pulsación</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>Lo soltado</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Lo introducido</translation>
    </message>
    <message numerus="yes">
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation>
            <numerusform>%1 daría una clave de %2 carácter, y el campo de clave admite claves de hasta %3. No se ha cambiado nada.</numerusform>
            <numerusform>%1 daría una clave de %2 caracteres, y el campo de clave admite claves de hasta %3. No se ha cambiado nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million</source>
        <translation>
            <numerusform>%1 millones de</numerusform>
            <numerusform>%1 millones de</numerusform>
        </translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichero especial</translation>
    </message>
    <message>
        <source>Could not load %1: it is %2, not a text file. Choose a text file.</source>
        <translation>No se pudo cargar %1: es %2, no un fichero de texto. Elija un fichero de texto.</translation>
    </message>
    <message>
        <source>Could not load %1: you may not read it. Ask its owner for access, or choose another file.</source>
        <translation>No se pudo cargar %1: no tiene permiso para leerlo. Pida acceso a su propietario, o elija otro fichero.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Choose another file.</source>
        <translation>No se pudo cargar %1: %2. Elija otro fichero.</translation>
    </message>
    <message>
        <source>Could not save %1: the key has a broken character at position %2. Delete it and save again.</source>
        <translation>No se pudo guardar %1: la clave tiene un carácter roto en la posición %2. Bórrelo y guarde de nuevo.</translation>
    </message>
    <message>
        <source>Could not save %1: the text has a broken character at line %2, column %3. Delete it and save again.</source>
        <translation>No se pudo guardar %1: el texto tiene un carácter roto en la línea %2, columna %3. Bórrelo y guarde de nuevo.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is %2, not a regular file. Choose another name.</source>
        <translation>No se pudo sobrescribir %1: es %2, no un fichero normal. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only, marked immutable (chattr +i). Choose another name.</source>
        <translation>No se pudo guardar %1: el fichero es de solo lectura, marcado como inmutable (chattr +i). Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is marked append-only (chattr +a), so it cannot be written anew. Choose another name.</source>
        <translation>No se pudo guardar %1: el fichero está marcado como «solo añadir» (chattr +a), así que no se puede reescribir. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write in %2. Choose another folder.</source>
        <translation>No se pudo guardar %1: no tiene permiso para escribir en %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write to it. Choose another name.</source>
        <translation>No se pudo guardar %1: no tiene permiso para escribir en él. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not save %1: there is no folder %2. Choose another folder.</source>
        <translation>No se pudo guardar %1: no existe la carpeta %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a link into the folder %2, which does not exist. Choose another name.</source>
        <translation>No se pudo guardar %1: es un enlace a la carpeta %2, que no existe. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link that leads through too many others, or round in a loop. Choose another name.</source>
        <translation>No se pudo guardar %1: es un enlace simbólico que pasa por demasiados otros, o que da vueltas en un bucle. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full. Free some space, or choose another folder.</source>
        <translation>No se pudo guardar %1: el disco está lleno. Libere espacio, o elija otra carpeta.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be too large for this disk. Choose another folder.</source>
        <translation>No se pudo guardar %1: el fichero sería demasiado grande para este disco. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is read-only. Choose another folder.</source>
        <translation>No se pudo guardar %1: el disco es de solo lectura. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Could not save %1: the name is too long. Choose a shorter name.</source>
        <translation>No se pudo guardar %1: el nombre es demasiado largo. Elija un nombre más corto.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source> The file was being written in place and may now be damaged: save it again.</source>
        <translation> El fichero se estaba sobrescribiendo directamente y puede haber quedado dañado: guárdelo de nuevo.</translation>
    </message>
    <message>
        <source> The old file is unchanged.</source>
        <translation> El fichero anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>Could not load %1: there is no such file. Choose another file.</source>
        <translation>No se pudo cargar %1: ese fichero no existe. Elija otro fichero.</translation>
    </message>
    <message>
        <source>Could not load %1: it is not a text file. Choose a text file.</source>
        <translation>No se pudo cargar %1: no es un fichero de texto. Elija un fichero de texto.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. Save it as UTF-8 and load it again.</source>
        <translation>%1 no es texto UTF-8. Guárdelo como UTF-8 y vuelva a cargarlo.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is a folder. Choose another name.</source>
        <translation>No se pudo sobrescribir %1: es una carpeta. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only. Choose another name, or make the file writable first. The old file is unchanged.</source>
        <translation>No se pudo guardar %1: el fichero es de solo lectura. Elija otro nombre, o dele antes permiso de escritura. El fichero anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. %3</source>
        <translation>%1: %2. No se ha cambiado nada. %3</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Cierre otros programas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Close other programs and try again, or %1.</source>
        <translation>Cierre otros programas e inténtelo de nuevo, o %1.</translation>
    </message>
    <message numerus="yes">
        <source>the text has %1 characters, more than a text area can hold (%2)</source>
        <translation>
            <numerusform>el texto tiene %1 carácter, más de los que admite un área de texto (%2)</numerusform>
            <numerusform>el texto tiene %1 caracteres, más de los que admite un área de texto (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one of its lines has %1 characters, more than a text area can show in one line (%2)</source>
        <translation>
            <numerusform>una de sus líneas tiene %1 carácter, más de los que un área de texto puede mostrar en una línea (%2)</numerusform>
            <numerusform>una de sus líneas tiene %1 caracteres, más de los que un área de texto puede mostrar en una línea (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Break that line into shorter lines first.</source>
        <translation>Divida primero esa línea en líneas más cortas.</translation>
    </message>
    <message>
        <source>there is not enough free memory (about %1 more is needed, %2 is free)</source>
        <translation>no hay suficiente memoria libre (hacen falta unos %1 más, hay %2 libres)</translation>
    </message>
    <message numerus="yes">
        <source>the file is too big for a text area (%1; a text area holds at most %2 characters)</source>
        <translation>
            <numerusform>el fichero es demasiado grande para un área de texto (%1; un área de texto admite como máximo %2 carácter)</numerusform>
            <numerusform>el fichero es demasiado grande para un área de texto (%1; un área de texto admite como máximo %2 caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>a kernel file (on %1)</source>
        <translation>un fichero del núcleo (en %1)</translation>
    </message>
    <message>
        <source>Could not save %1: it would be larger than this program may write a file (its file size limit, ulimit -f, is %2). Start the program with a higher limit, or save a shorter text.</source>
        <translation>No se pudo guardar %1: sería más grande de lo que este programa puede escribir en un fichero (su límite de tamaño de fichero, ulimit -f, es de %2). Inicie el programa con un límite más alto o guarde un texto más corto.</translation>
    </message>
    <message>
        <source>Could not load %1: it changed while it was read. Load it again once nothing writes to it.</source>
        <translation>No se pudo cargar %1: cambió mientras se leía. Vuelva a cargarlo cuando nada esté escribiendo en él.</translation>
    </message>
    <message>
        <source>Use as input</source>
        <translation>Usar como entrada</translation>
    </message>
    <message>
        <source>Loaded %1. The other files named with it were left: the input area holds one text at a time.</source>
        <translation>Se cargó %1. Los demás ficheros indicados con él no se cargaron: el área de entrada contiene un solo texto a la vez.</translation>
    </message>
    <message>
        <source>Could not use the output as input</source>
        <translation>No se pudo usar la salida como entrada</translation>
    </message>
    <message>
        <source>Using the output as input</source>
        <translation>Usando la salida como entrada</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>checo</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>danés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>finés</translation>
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
        <translation>indonesio</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>noruego bokmål</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>rumano</translation>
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
            <numerusform>Ninguna clave de hasta %1 dígito hace legible este texto en alguno de los %2 idiomas que conoce «Encontrar la clave».</numerusform>
            <numerusform>Ninguna clave de hasta %1 dígitos hace legible este texto en alguno de los %2 idiomas que conoce «Encontrar la clave».</numerusform>
        </translation>
    </message>
    <message>
        <source>Find the key with a known word…</source>
        <translation>Encontrar la clave con una palabra conocida…</translation>
    </message>
    <message>
        <source>Find the key with a known word</source>
        <translation>Encontrar la clave con una palabra conocida</translation>
    </message>
    <message>
        <source>A word of the plain text (a name, a greeting, “the”):</source>
        <translation>Una palabra del texto en claro (un nombre, un saludo, «el»):</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits puts “%2” anywhere in this text.</source>
        <translation>
            <numerusform>Ninguna clave de hasta %1 dígito pone «%2» en ninguna parte de este texto.</numerusform>
            <numerusform>Ninguna clave de hasta %1 dígitos pone «%2» en ninguna parte de este texto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</source>
        <translation>
            <numerusform>Ninguna clave de hasta %1 dígito que ponga «%2» en este texto lo hace legible en alguno de los %3 idiomas que conoce «Encontrar la clave».</numerusform>
            <numerusform>Ninguna clave de hasta %1 dígitos que ponga «%2» en este texto lo hace legible en alguno de los %3 idiomas que conoce «Encontrar la clave».</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2 and holds “%3”. Press Decode to read it.</source>
        <translation>Clave %1 encontrada: el texto se lee en %2 y contiene «%3». Pulse «Descifrar» para leerlo.</translation>
    </message>
    <message numerus="yes">
        <source> Other keys that may fit: %1.</source>
        <translation>
            <numerusform> Otra clave que puede servir: %1.</numerusform>
            <numerusform> Otras claves que pueden servir: %1.</numerusform>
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
        <translation>Seleccionar todo</translation>
    </message>
</context>
</TS>
