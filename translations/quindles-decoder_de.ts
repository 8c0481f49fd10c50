<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>quindle</name>
    <message>
        <source>Decode</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Upload a text file</source>
        <translation>Textdatei laden</translation>
    </message>
    <message>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <source>Generate a key</source>
        <translation>Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>Single digit key</source>
        <translation>Einstelliger Schlüssel</translation>
    </message>
    <message>
        <source>Multi digit key</source>
        <translation>Mehrstelliger Schlüssel</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>Write your text here:</source>
        <translation>Hier Ihren Text eingeben:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Schlüssel:</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>input text</source>
        <translation>Eingabetext</translation>
    </message>
    <message>
        <source>output text</source>
        <translation>Ausgabetext</translation>
    </message>
    <message>
        <source>output here</source>
        <translation>Ausgabe hier</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Schlüssel finden</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit anyway</source>
        <translation>Trotzdem bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig machen</translation>
    </message>
    <message>
        <source>The key holds no digit. Type digits, for example 31415.</source>
        <translation>Der Schlüssel enthält keine Ziffer. Geben Sie Ziffern ein, zum Beispiel 31415.</translation>
    </message>
    <message>
        <source>%1 failed: there was not enough memory. Close other programs or use a smaller text.</source>
        <translation>%1 ist fehlgeschlagen: Es war nicht genug Speicher frei. Schließen Sie andere Programme oder verwenden Sie einen kleineren Text.</translation>
    </message>
    <message>
        <source>%1 failed unexpectedly. Try again, or start the program from a terminal to see why.</source>
        <translation>%1 ist unerwartet fehlgeschlagen. Versuchen Sie es erneut, oder starten Sie das Programm in einem Terminal, um den Grund zu sehen.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 Zeichen</numerusform>
            <numerusform>%1 Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 lines</source>
        <translation>
            <numerusform>%1 in %2 Zeile</numerusform>
            <numerusform>%1 in %2 Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving the text into the editor</source>
        <translation>Text wird in den Editor übernommen</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as on a typed text.</source>
        <translation>„Verschlüsseln“, „Entschlüsseln“ und „speichern“ funktionieren damit wie mit einem getippten Text.</translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation>
            <numerusform>Dieser Text wird schreibgeschützt angezeigt: Er hat eine Zeile mit %1 Zeichen, und der Editor erlaubt höchstens %2 pro Zeile. %3</numerusform>
            <numerusform>Dieser Text wird schreibgeschützt angezeigt: Er hat eine Zeile mit %1 Zeichen, und der Editor erlaubt höchstens %2 pro Zeile. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation>
            <numerusform>Dieser Text wird schreibgeschützt angezeigt: Er hat %1 Zeile, und der Editor erlaubt bis zu %2. %3</numerusform>
            <numerusform>Dieser Text wird schreibgeschützt angezeigt: Er hat %1 Zeilen, und der Editor erlaubt bis zu %2. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>This text (%1) is shown read-only: the editor would be slow with it. %2</source>
        <translation>Dieser Text (%1) wird schreibgeschützt angezeigt: Der Editor wäre damit langsam. %2</translation>
    </message>
    <message>
        <source>Paste did nothing</source>
        <translation>Einfügen hat nichts bewirkt</translation>
    </message>
    <message>
        <source>paste a smaller text</source>
        <translation>fügen Sie einen kleineren Text ein</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Wird eingefügt</translation>
    </message>
    <message>
        <source>The text stays read-only: it has a line longer than the editor takes.</source>
        <translation>Der Text bleibt schreibgeschützt: Er hat eine Zeile, die länger ist, als der Editor erlaubt.</translation>
    </message>
    <message>
        <source>The text stays read-only: it has more lines than the editor takes.</source>
        <translation>Der Text bleibt schreibgeschützt: Er hat mehr Zeilen, als der Editor erlaubt.</translation>
    </message>
    <message>
        <source>The text stays read-only</source>
        <translation>Der Text bleibt schreibgeschützt</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as it is.</source>
        <translation>„Verschlüsseln“, „Entschlüsseln“ und „speichern“ funktionieren damit so, wie er ist.</translation>
    </message>
    <message numerus="yes">
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation>
            <numerusform>Diese Änderung ergäbe eine Zeile mit %1 Zeichen, und der Editor erlaubt höchstens %2 pro Zeile. Es wurde nichts geändert.</numerusform>
            <numerusform>Diese Änderung ergäbe eine Zeile mit %1 Zeichen, und der Editor erlaubt höchstens %2 pro Zeile. Es wurde nichts geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>write something first</source>
        <translation>erst mal was schreiben</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Wird verschlüsselt</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Wird entschlüsselt</translation>
    </message>
    <message>
        <source>%1 did nothing</source>
        <translation>%1 hat nichts bewirkt</translation>
    </message>
    <message>
        <source>use a shorter text</source>
        <translation>verwenden Sie einen kürzeren Text</translation>
    </message>
    <message>
        <source>generate a key first</source>
        <translation>erst mal einen Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>type a key first. don&apos;t mess it up</source>
        <translation>erst mal einen Schlüssel eingeben. nicht vermasseln</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message numerus="yes">
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation>
            <numerusform>Zu wenige Buchstaben, um den Schlüssel zu finden: Der Text enthält %1 der Buchstaben a bis z, nötig sind mindestens %2. Schreiben oder laden Sie einen längeren Text.</numerusform>
            <numerusform>Zu wenige Buchstaben, um den Schlüssel zu finden: Der Text enthält %1 der Buchstaben a bis z, nötig sind mindestens %2. Schreiben oder laden Sie einen längeren Text.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2. Press Decode to read it.</source>
        <translation>Schlüssel %1 gefunden: Der Text ist auf %2 lesbar. Drücken Sie „Entschlüsseln“, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>%1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>load a smaller file</source>
        <translation>laden Sie eine kleinere Datei</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message numerus="yes">
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation>
            <numerusform>%1 Datei wurde abgelegt, aber das Eingabefeld nimmt nur eine auf. Legen Sie eine einzelne Textdatei ab.</numerusform>
            <numerusform>%1 Dateien wurden abgelegt, aber das Eingabefeld nimmt nur eine auf. Legen Sie eine einzelne Textdatei ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a file on this computer. Save it to a folder first, then drop the saved file.</source>
        <translation>%1 ist keine Datei auf diesem Rechner. Speichern Sie es zuerst in einem Ordner, und legen Sie dann die gespeicherte Datei ab.</translation>
    </message>
    <message>
        <source>What was dropped</source>
        <translation>Das Abgelegte</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a single text file from it.</source>
        <translation>%1 ist ein Ordner. Legen Sie eine einzelne Textdatei daraus ab.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>Datei erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>save ask?</source>
        <translation>was speichern?</translation>
    </message>
    <message>
        <source>What do you want to save?</source>
        <translation>Was möchten Sie speichern?</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>text pole</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Add the key to the file?</source>
        <translation>Schlüssel mit speichern?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 wird gespeichert</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Close notice</source>
        <translation>Hinweis schließen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Dieses Einfügen</translation>
    </message>
    <message>
        <source>key press</source>
        <translation>Dieser Tastendruck</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>Dieses Ablegen</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Diese Eingabe</translation>
    </message>
    <message numerus="yes">
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation>
            <numerusform>%1 ergäbe einen Schlüssel mit %2 Zeichen, und das Schlüsselfeld erlaubt höchstens %3. Es wurde nichts geändert.</numerusform>
            <numerusform>%1 ergäbe einen Schlüssel mit %2 Zeichen, und das Schlüsselfeld erlaubt höchstens %3. Es wurde nichts geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million</source>
        <translation>
            <numerusform>%1 Millionen</numerusform>
            <numerusform>%1 Millionen</numerusform>
        </translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>Could not load %1: it is %2, not a text file. Choose a text file.</source>
        <translation>%1 konnte nicht geladen werden: Es ist %2, keine Textdatei. Wählen Sie eine Textdatei.</translation>
    </message>
    <message>
        <source>Could not load %1: you may not read it. Ask its owner for access, or choose another file.</source>
        <translation>%1 konnte nicht geladen werden: Sie haben keine Leseberechtigung. Bitten Sie den Eigentümer um Zugriff, oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Choose another file.</source>
        <translation>%1 konnte nicht geladen werden: %2. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Could not save %1: the key has a broken character at position %2. Delete it and save again.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Schlüssel enthält an Position %2 ein defektes Zeichen. Löschen Sie es, und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Could not save %1: the text has a broken character at line %2, column %3. Delete it and save again.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Text enthält in Zeile %2, Spalte %3 ein defektes Zeichen. Löschen Sie es, und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is %2, not a regular file. Choose another name.</source>
        <translation>%1 konnte nicht überschrieben werden: Es ist %2, keine normale Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only, marked immutable (chattr +i). Choose another name.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei ist schreibgeschützt, als unveränderlich markiert (chattr +i). Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is marked append-only (chattr +a), so it cannot be written anew. Choose another name.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei ist als „nur anhängen“ markiert (chattr +a) und kann daher nicht neu geschrieben werden. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write in %2. Choose another folder.</source>
        <translation>%1 konnte nicht gespeichert werden: Sie dürfen nicht in %2 schreiben. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write to it. Choose another name.</source>
        <translation>%1 konnte nicht gespeichert werden: Sie haben keine Schreibberechtigung dafür. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not save %1: there is no folder %2. Choose another folder.</source>
        <translation>%1 konnte nicht gespeichert werden: Es gibt keinen Ordner %2. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a link into the folder %2, which does not exist. Choose another name.</source>
        <translation>%1 konnte nicht gespeichert werden: Es ist eine Verknüpfung in den Ordner %2, den es nicht gibt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link that leads through too many others, or round in a loop. Choose another name.</source>
        <translation>%1 konnte nicht gespeichert werden: Es ist eine symbolische Verknüpfung, die über zu viele andere oder im Kreis führt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full. Free some space, or choose another folder.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Datenträger ist voll. Geben Sie Speicherplatz frei, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be too large for this disk. Choose another folder.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei wäre zu groß für diesen Datenträger. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is read-only. Choose another folder.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Datenträger ist schreibgeschützt. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Could not save %1: the name is too long. Choose a shorter name.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Name ist zu lang. Wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source> The file was being written in place and may now be damaged: save it again.</source>
        <translation> Die Datei wurde direkt überschrieben und ist jetzt möglicherweise beschädigt: Speichern Sie sie erneut.</translation>
    </message>
    <message>
        <source> The old file is unchanged.</source>
        <translation> Die alte Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Could not load %1: there is no such file. Choose another file.</source>
        <translation>%1 konnte nicht geladen werden: Diese Datei gibt es nicht. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Could not load %1: it is not a text file. Choose a text file.</source>
        <translation>%1 konnte nicht geladen werden: Es ist keine Textdatei. Wählen Sie eine Textdatei.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. Save it as UTF-8 and load it again.</source>
        <translation>%1 ist kein UTF-8-Text. Speichern Sie die Datei als UTF-8, und laden Sie sie erneut.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is a folder. Choose another name.</source>
        <translation>%1 konnte nicht überschrieben werden: Es ist ein Ordner. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only. Choose another name, or make the file writable first. The old file is unchanged.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei ist schreibgeschützt. Wählen Sie einen anderen Namen, oder machen Sie die Datei zuerst beschreibbar. Die alte Datei ist unverändert.</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. %3</source>
        <translation>%1: %2. Es wurde nichts geändert. %3</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Close other programs and try again, or %1.</source>
        <translation>Schließen Sie andere Programme und versuchen Sie es erneut, oder %1.</translation>
    </message>
    <message numerus="yes">
        <source>the text has %1 characters, more than a text area can hold (%2)</source>
        <translation>
            <numerusform>der Text hat %1 Zeichen, mehr als ein Textfeld fassen kann (%2)</numerusform>
            <numerusform>der Text hat %1 Zeichen, mehr als ein Textfeld fassen kann (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one of its lines has %1 characters, more than a text area can show in one line (%2)</source>
        <translation>
            <numerusform>eine Zeile hat %1 Zeichen, mehr als ein Textfeld in einer Zeile zeigen kann (%2)</numerusform>
            <numerusform>eine Zeile hat %1 Zeichen, mehr als ein Textfeld in einer Zeile zeigen kann (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Break that line into shorter lines first.</source>
        <translation>Teilen Sie diese Zeile zuerst in kürzere Zeilen auf.</translation>
    </message>
    <message>
        <source>there is not enough free memory (about %1 more is needed, %2 is free)</source>
        <translation>es ist nicht genug Speicher frei (benötigt werden etwa %1 mehr, frei sind %2)</translation>
    </message>
    <message numerus="yes">
        <source>the file is too big for a text area (%1; a text area holds at most %2 characters)</source>
        <translation>
            <numerusform>die Datei ist zu groß für ein Textfeld (%1; ein Textfeld fasst höchstens %2 Zeichen)</numerusform>
            <numerusform>die Datei ist zu groß für ein Textfeld (%1; ein Textfeld fasst höchstens %2 Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>a kernel file (on %1)</source>
        <translation>eine Datei des Kernels (auf %1)</translation>
    </message>
    <message>
        <source>Could not save %1: it would be larger than this program may write a file (its file size limit, ulimit -f, is %2). Start the program with a higher limit, or save a shorter text.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei wäre größer, als dieses Programm eine Datei schreiben darf (seine Dateigrößenbegrenzung, ulimit -f, beträgt %2). Starten Sie das Programm mit einer höheren Begrenzung, oder speichern Sie einen kürzeren Text.</translation>
    </message>
    <message>
        <source>Could not load %1: it changed while it was read. Load it again once nothing writes to it.</source>
        <translation>%1 konnte nicht geladen werden: Die Datei hat sich beim Lesen verändert. Laden Sie sie erneut, sobald nichts mehr hineinschreibt.</translation>
    </message>
    <message>
        <source>Use as input</source>
        <translation>Als Eingabe verwenden</translation>
    </message>
    <message>
        <source>Loaded %1. The other files named with it were left: the input area holds one text at a time.</source>
        <translation>%1 wurde geladen. Die anderen mit ihr genannten Dateien wurden übergangen: Das Eingabefeld fasst jeweils nur einen Text.</translation>
    </message>
    <message>
        <source>Could not use the output as input</source>
        <translation>Die Ausgabe konnte nicht als Eingabe verwendet werden</translation>
    </message>
    <message>
        <source>Using the output as input</source>
        <translation>Ausgabe wird als Eingabe übernommen</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits makes this text read as one of the %2 languages Find the key knows.</source>
        <translation>
            <numerusform>Mit keinem Schlüssel aus bis zu %1 Ziffer ist dieser Text in einer der %2 Sprachen lesbar, die „Schlüssel finden“ kennt.</numerusform>
            <numerusform>Mit keinem Schlüssel aus bis zu %1 Ziffern ist dieser Text in einer der %2 Sprachen lesbar, die „Schlüssel finden“ kennt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find the key with a known word…</source>
        <translation>Schlüssel mit einem bekannten Wort finden…</translation>
    </message>
    <message>
        <source>Find the key with a known word</source>
        <translation>Schlüssel mit einem bekannten Wort finden</translation>
    </message>
    <message>
        <source>A word of the plain text (a name, a greeting, “the”):</source>
        <translation>Ein Wort des Klartexts (ein Name, ein Gruß, „der“):</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits puts “%2” anywhere in this text.</source>
        <translation>
            <numerusform>Kein Schlüssel aus bis zu %1 Ziffer bringt „%2“ irgendwo in diesen Text.</numerusform>
            <numerusform>Kein Schlüssel aus bis zu %1 Ziffern bringt „%2“ irgendwo in diesen Text.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</source>
        <translation>
            <numerusform>Mit keinem Schlüssel aus bis zu %1 Ziffer, der „%2“ in diesen Text bringt, ist er in einer der %3 Sprachen lesbar, die „Schlüssel finden“ kennt.</numerusform>
            <numerusform>Mit keinem Schlüssel aus bis zu %1 Ziffern, der „%2“ in diesen Text bringt, ist er in einer der %3 Sprachen lesbar, die „Schlüssel finden“ kennt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2 and holds “%3”. Press Decode to read it.</source>
        <translation>Schlüssel %1 gefunden: Der Text ist auf %2 lesbar und enthält „%3“. Drücken Sie „Entschlüsseln“, um ihn zu lesen.</translation>
    </message>
    <message numerus="yes">
        <source> Other keys that may fit: %1.</source>
        <translation>
            <numerusform> Ein weiterer Schlüssel, der passen könnte: %1.</numerusform>
            <numerusform> Weitere Schlüssel, die passen könnten: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quindle::TextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>
