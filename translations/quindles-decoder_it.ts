<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>quindle</name>
    <message>
        <source>Decode</source>
        <translation>Decifra</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Upload a text file</source>
        <translation>Apri un file di testo</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salva</translation>
    </message>
    <message>
        <source>Generate a key</source>
        <translation>Genera una chiave</translation>
    </message>
    <message>
        <source>Single digit key</source>
        <translation>Chiave a una cifra</translation>
    </message>
    <message>
        <source>Multi digit key</source>
        <translation>Chiave a più cifre</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>Write your text here:</source>
        <translation>Scrivi qui il tuo testo:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Chiave:</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chiave</translation>
    </message>
    <message>
        <source>input text</source>
        <translation>testo di input</translation>
    </message>
    <message>
        <source>output text</source>
        <translation>testo di output</translation>
    </message>
    <message>
        <source>output here</source>
        <translation>output qui</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Trova la chiave</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit anyway</source>
        <translation>Modifica comunque</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The key holds no digit. Type digits, for example 31415.</source>
        <translation>La chiave non contiene cifre. Scrivi delle cifre, per esempio 31415.</translation>
    </message>
    <message>
        <source>%1 failed: there was not enough memory. Close other programs or use a smaller text.</source>
        <translation>Il comando «%1» non è riuscito: memoria insufficiente. Chiudi altri programmi o usa un testo più piccolo.</translation>
    </message>
    <message>
        <source>%1 failed unexpectedly. Try again, or start the program from a terminal to see why.</source>
        <translation>Il comando «%1» non è riuscito per un errore imprevisto. Riprova, o avvia il programma da un terminale per vederne il motivo.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 carattere</numerusform>
            <numerusform>%1 caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 lines</source>
        <translation>
            <numerusform>%1 in %2 riga</numerusform>
            <numerusform>%1 in %2 righe</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving the text into the editor</source>
        <translation>Spostamento del testo nell’editor</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as on a typed text.</source>
        <translation>«Cifra», «Decifra» e «salva» funzionano su di esso come su un testo digitato.</translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation>
            <numerusform>Questo testo è mostrato in sola lettura: ha una riga di %1 carattere, e l’editor accetta righe fino a %2. %3</numerusform>
            <numerusform>Questo testo è mostrato in sola lettura: ha una riga di %1 caratteri, e l’editor accetta righe fino a %2. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation>
            <numerusform>Questo testo è mostrato in sola lettura: ha %1 riga, e l’editor ne accetta fino a %2. %3</numerusform>
            <numerusform>Questo testo è mostrato in sola lettura: ha %1 righe, e l’editor ne accetta fino a %2. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>This text (%1) is shown read-only: the editor would be slow with it. %2</source>
        <translation>Questo testo (%1) è mostrato in sola lettura: l’editor sarebbe lento. %2</translation>
    </message>
    <message>
        <source>Paste did nothing</source>
        <translation>Non è stato incollato nulla</translation>
    </message>
    <message>
        <source>paste a smaller text</source>
        <translation>incolla un testo più piccolo</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Incollaggio in corso</translation>
    </message>
    <message>
        <source>The text stays read-only: it has a line longer than the editor takes.</source>
        <translation>Il testo resta in sola lettura: ha una riga più lunga di quanto l’editor accetti.</translation>
    </message>
    <message>
        <source>The text stays read-only: it has more lines than the editor takes.</source>
        <translation>Il testo resta in sola lettura: ha più righe di quante l’editor ne accetti.</translation>
    </message>
    <message>
        <source>The text stays read-only</source>
        <translation>Il testo resta in sola lettura</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as it is.</source>
        <translation>«Cifra», «Decifra» e «salva» funzionano su di esso così com’è.</translation>
    </message>
    <message numerus="yes">
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation>
            <numerusform>Questa modifica produrrebbe una riga di %1 carattere, e l’editor accetta righe fino a %2. Non è stato modificato nulla.</numerusform>
            <numerusform>Questa modifica produrrebbe una riga di %1 caratteri, e l’editor accetta righe fino a %2. Non è stato modificato nulla.</numerusform>
        </translation>
    </message>
    <message>
        <source>write something first</source>
        <translation>scrivi prima qualcosa</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Cifratura in corso</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decifratura in corso</translation>
    </message>
    <message>
        <source>%1 did nothing</source>
        <translation>«%1» non ha avuto effetto</translation>
    </message>
    <message>
        <source>use a shorter text</source>
        <translation>usa un testo più corto</translation>
    </message>
    <message>
        <source>generate a key first</source>
        <translation>genera prima una chiave</translation>
    </message>
    <message>
        <source>type a key first. don&apos;t mess it up</source>
        <translation>scrivi prima una chiave. non fare pasticci</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>olandese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portoghese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polacco</translation>
    </message>
    <message numerus="yes">
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation>
            <numerusform>Troppo poche lettere per trovare la chiave: il testo contiene %1 lettera dalla a alla z, e ne servono almeno %2. Scrivi o carica un testo più lungo.</numerusform>
            <numerusform>Troppo poche lettere per trovare la chiave: il testo contiene %1 lettere dalla a alla z, e ne servono almeno %2. Scrivi o carica un testo più lungo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usa %1</translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2. Press Decode to read it.</source>
        <translation>Chiave %1 trovata: il testo si legge in %2. Premi «Decifra» per leggerlo.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>Impossibile caricare %1</translation>
    </message>
    <message>
        <source>load a smaller file</source>
        <translation>carica un file più piccolo</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation>
            <numerusform>È stato trascinato %1 file, e l’area di input ne accetta uno. Trascina un solo file di testo.</numerusform>
            <numerusform>Sono stati trascinati %1 file, e l’area di input ne accetta uno. Trascina un solo file di testo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a file on this computer. Save it to a folder first, then drop the saved file.</source>
        <translation>%1 non è un file di questo computer. Salvalo prima in una cartella, poi trascina il file salvato.</translation>
    </message>
    <message>
        <source>What was dropped</source>
        <translation>Ciò che è stato trascinato</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a single text file from it.</source>
        <translation>%1 è una cartella. Trascina un solo file di testo contenuto in essa.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>File salvato correttamente!</translation>
    </message>
    <message>
        <source>save ask?</source>
        <translation>salvare cosa?</translation>
    </message>
    <message>
        <source>What do you want to save?</source>
        <translation>Cosa vuoi salvare?</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>text pole</source>
        <translation>area di testo</translation>
    </message>
    <message>
        <source>Add the key to the file?</source>
        <translation>Aggiungere la chiave al file?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvataggio di %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>Close notice</source>
        <translation>Chiudi avviso</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Il testo incollato</translation>
    </message>
    <message>
        <source>key press</source>
        <translation>Questo tasto</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>Questo trascinamento</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Questo inserimento</translation>
    </message>
    <message numerus="yes">
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation>
            <numerusform>%1 produrrebbe una chiave di %2 carattere, e il campo della chiave accetta chiavi fino a %3. Non è stato modificato nulla.</numerusform>
            <numerusform>%1 produrrebbe una chiave di %2 caratteri, e il campo della chiave accetta chiavi fino a %3. Non è stato modificato nulla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million</source>
        <translation>
            <numerusform>%1 milioni di</numerusform>
            <numerusform>%1 milioni di</numerusform>
        </translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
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
        <translation>un file speciale</translation>
    </message>
    <message>
        <source>Could not load %1: it is %2, not a text file. Choose a text file.</source>
        <translation>Impossibile caricare %1: è %2, non un file di testo. Scegli un file di testo.</translation>
    </message>
    <message>
        <source>Could not load %1: you may not read it. Ask its owner for access, or choose another file.</source>
        <translation>Impossibile caricare %1: non hai il permesso di leggerlo. Chiedi l’accesso al proprietario, o scegli un altro file.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Choose another file.</source>
        <translation>Impossibile caricare %1: %2. Scegli un altro file.</translation>
    </message>
    <message>
        <source>Could not save %1: the key has a broken character at position %2. Delete it and save again.</source>
        <translation>Impossibile salvare %1: la chiave ha un carattere danneggiato alla posizione %2. Eliminalo e salva di nuovo.</translation>
    </message>
    <message>
        <source>Could not save %1: the text has a broken character at line %2, column %3. Delete it and save again.</source>
        <translation>Impossibile salvare %1: il testo ha un carattere danneggiato alla riga %2, colonna %3. Eliminalo e salva di nuovo.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is %2, not a regular file. Choose another name.</source>
        <translation>Impossibile sovrascrivere %1: è %2, non un file normale. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only, marked immutable (chattr +i). Choose another name.</source>
        <translation>Impossibile salvare %1: il file è in sola lettura, contrassegnato come immutabile (chattr +i). Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is marked append-only (chattr +a), so it cannot be written anew. Choose another name.</source>
        <translation>Impossibile salvare %1: il file è contrassegnato come «solo aggiunta» (chattr +a), quindi non può essere riscritto. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write in %2. Choose another folder.</source>
        <translation>Impossibile salvare %1: non hai il permesso di scrivere in %2. Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write to it. Choose another name.</source>
        <translation>Impossibile salvare %1: non hai il permesso di scriverci. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: there is no folder %2. Choose another folder.</source>
        <translation>Impossibile salvare %1: la cartella %2 non esiste. Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a link into the folder %2, which does not exist. Choose another name.</source>
        <translation>Impossibile salvare %1: è un collegamento alla cartella %2, che non esiste. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link that leads through too many others, or round in a loop. Choose another name.</source>
        <translation>Impossibile salvare %1: è un collegamento simbolico che passa per troppi altri collegamenti, o gira in tondo. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full. Free some space, or choose another folder.</source>
        <translation>Impossibile salvare %1: il disco è pieno. Libera dello spazio, o scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be too large for this disk. Choose another folder.</source>
        <translation>Impossibile salvare %1: il file sarebbe troppo grande per questo disco. Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is read-only. Choose another folder.</source>
        <translation>Impossibile salvare %1: il disco è in sola lettura. Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>Could not save %1: the name is too long. Choose a shorter name.</source>
        <translation>Impossibile salvare %1: il nome è troppo lungo. Scegli un nome più corto.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source> The file was being written in place and may now be damaged: save it again.</source>
        <translation> Il file era in fase di riscrittura sul posto e ora potrebbe essere danneggiato: salvalo di nuovo.</translation>
    </message>
    <message>
        <source> The old file is unchanged.</source>
        <translation> Il file precedente non è stato modificato.</translation>
    </message>
    <message>
        <source>Could not load %1: there is no such file. Choose another file.</source>
        <translation>Impossibile caricare %1: il file non esiste. Scegli un altro file.</translation>
    </message>
    <message>
        <source>Could not load %1: it is not a text file. Choose a text file.</source>
        <translation>Impossibile caricare %1: non è un file di testo. Scegli un file di testo.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. Save it as UTF-8 and load it again.</source>
        <translation>%1 non è testo UTF-8. Salvalo come UTF-8 e caricalo di nuovo.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is a folder. Choose another name.</source>
        <translation>Impossibile sovrascrivere %1: è una cartella. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only. Choose another name, or make the file writable first. The old file is unchanged.</source>
        <translation>Impossibile salvare %1: il file è in sola lettura. Scegli un altro nome, oppure rendi prima il file scrivibile. Il file precedente non è stato modificato.</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. %3</source>
        <translation>%1: %2. Non è stato modificato nulla. %3</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Chiudi altri programmi e riprova.</translation>
    </message>
    <message>
        <source>Close other programs and try again, or %1.</source>
        <translation>Chiudi altri programmi e riprova, oppure %1.</translation>
    </message>
    <message numerus="yes">
        <source>the text has %1 characters, more than a text area can hold (%2)</source>
        <translation>
            <numerusform>il testo ha %1 carattere, più di quanti un’area di testo ne possa contenere (%2)</numerusform>
            <numerusform>il testo ha %1 caratteri, più di quanti un’area di testo ne possa contenere (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one of its lines has %1 characters, more than a text area can show in one line (%2)</source>
        <translation>
            <numerusform>una delle sue righe ha %1 carattere, più di quanti un’area di testo ne possa mostrare in una riga (%2)</numerusform>
            <numerusform>una delle sue righe ha %1 caratteri, più di quanti un’area di testo ne possa mostrare in una riga (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Break that line into shorter lines first.</source>
        <translation>Dividi prima quella riga in righe più corte.</translation>
    </message>
    <message>
        <source>there is not enough free memory (about %1 more is needed, %2 is free)</source>
        <translation>non c’è abbastanza memoria libera (servono circa %1 in più, ne sono liberi %2)</translation>
    </message>
    <message numerus="yes">
        <source>the file is too big for a text area (%1; a text area holds at most %2 characters)</source>
        <translation>
            <numerusform>il file è troppo grande per un’area di testo (%1; un’area di testo contiene al massimo %2 carattere)</numerusform>
            <numerusform>il file è troppo grande per un’area di testo (%1; un’area di testo contiene al massimo %2 caratteri)</numerusform>
        </translation>
    </message>
    <message>
        <source>a kernel file (on %1)</source>
        <translation>un file del kernel (su %1)</translation>
    </message>
    <message>
        <source>Could not save %1: it would be larger than this program may write a file (its file size limit, ulimit -f, is %2). Start the program with a higher limit, or save a shorter text.</source>
        <translation>Impossibile salvare %1: sarebbe più grande di quanto questo programma possa scrivere in un file (il suo limite di dimensione dei file, ulimit -f, è %2). Avvia il programma con un limite più alto, oppure salva un testo più breve.</translation>
    </message>
    <message>
        <source>Could not load %1: it changed while it was read. Load it again once nothing writes to it.</source>
        <translation>Impossibile caricare %1: è cambiato durante la lettura. Ricaricalo quando nessun programma ci sta più scrivendo.</translation>
    </message>
    <message>
        <source>Use as input</source>
        <translation>Usa come input</translation>
    </message>
    <message>
        <source>Loaded %1. The other files named with it were left: the input area holds one text at a time.</source>
        <translation>%1 è stato caricato. Gli altri file indicati insieme sono stati tralasciati: l’area di input contiene un solo testo alla volta.</translation>
    </message>
    <message>
        <source>Could not use the output as input</source>
        <translation>Impossibile usare l’output come input</translation>
    </message>
    <message>
        <source>Using the output as input</source>
        <translation>Uso dell’output come input</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>ceco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>danese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>finlandese</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>croato</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ungherese</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>indonesiano</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>norvegese bokmål</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>rumeno</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>slovacco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>sloveno</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>svedese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turco</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits makes this text read as one of the %2 languages Find the key knows.</source>
        <translation>
            <numerusform>Nessuna chiave di al massimo %1 cifra rende questo testo leggibile in una delle %2 lingue che «Trova la chiave» conosce.</numerusform>
            <numerusform>Nessuna chiave di al massimo %1 cifre rende questo testo leggibile in una delle %2 lingue che «Trova la chiave» conosce.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find the key with a known word…</source>
        <translation>Trova la chiave con una parola nota…</translation>
    </message>
    <message>
        <source>Find the key with a known word</source>
        <translation>Trova la chiave con una parola nota</translation>
    </message>
    <message>
        <source>A word of the plain text (a name, a greeting, “the”):</source>
        <translation>Una parola del testo in chiaro (un nome, un saluto, «il»):</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits puts “%2” anywhere in this text.</source>
        <translation>
            <numerusform>Nessuna chiave di al massimo %1 cifra mette «%2» in alcun punto di questo testo.</numerusform>
            <numerusform>Nessuna chiave di al massimo %1 cifre mette «%2» in alcun punto di questo testo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</source>
        <translation>
            <numerusform>Nessuna chiave di al massimo %1 cifra che metta «%2» in questo testo lo rende leggibile in una delle %3 lingue che «Trova la chiave» conosce.</numerusform>
            <numerusform>Nessuna chiave di al massimo %1 cifre che metta «%2» in questo testo lo rende leggibile in una delle %3 lingue che «Trova la chiave» conosce.</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2 and holds “%3”. Press Decode to read it.</source>
        <translation>Chiave %1 trovata: il testo si legge in %2 e contiene «%3». Premi «Decifra» per leggerlo.</translation>
    </message>
    <message numerus="yes">
        <source> Other keys that may fit: %1.</source>
        <translation>
            <numerusform> Un’altra chiave che potrebbe andare bene: %1.</numerusform>
            <numerusform> Altre chiavi che potrebbero andare bene: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quindle::TextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
</TS>
