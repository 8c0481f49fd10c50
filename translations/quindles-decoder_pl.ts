<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>quindle</name>
    <message>
        <source>Decode</source>
        <translation>Odszyfruj</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Zaszyfruj</translation>
    </message>
    <message>
        <source>Upload a text file</source>
        <translation>Wczytaj plik tekstowy</translation>
    </message>
    <message>
        <source>save</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source>Generate a key</source>
        <translation>Wygeneruj klucz</translation>
    </message>
    <message>
        <source>Single digit key</source>
        <translation>Klucz jednocyfrowy</translation>
    </message>
    <message>
        <source>Multi digit key</source>
        <translation>Klucz wielocyfrowy</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>zakończ</translation>
    </message>
    <message>
        <source>Write your text here:</source>
        <translation>Wpisz tutaj swój tekst:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Klucz:</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klucz</translation>
    </message>
    <message>
        <source>input text</source>
        <translation>tekst wejściowy</translation>
    </message>
    <message>
        <source>output text</source>
        <translation>tekst wyjściowy</translation>
    </message>
    <message>
        <source>output here</source>
        <translation>tu pojawi się wynik</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Znajdź klucz</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit anyway</source>
        <translation>Edytuj mimo to</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>The key holds no digit. Type digits, for example 31415.</source>
        <translation>Klucz nie zawiera żadnej cyfry. Wpisz cyfry, na przykład 31415.</translation>
    </message>
    <message>
        <source>%1 failed: there was not enough memory. Close other programs or use a smaller text.</source>
        <translation>Polecenie „%1” nie powiodło się: zabrakło pamięci. Zamknij inne programy lub użyj mniejszego tekstu.</translation>
    </message>
    <message>
        <source>%1 failed unexpectedly. Try again, or start the program from a terminal to see why.</source>
        <translation>Polecenie „%1” nieoczekiwanie nie powiodło się. Spróbuj ponownie lub uruchom program z terminala, aby zobaczyć przyczynę.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 znak</numerusform>
            <numerusform>%1 znaki</numerusform>
            <numerusform>%1 znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 lines</source>
        <translation>
            <numerusform>%1 w %2 wierszu</numerusform>
            <numerusform>%1 w %2 wierszach</numerusform>
            <numerusform>%1 w %2 wierszach</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving the text into the editor</source>
        <translation>Przenoszenie tekstu do edytora</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as on a typed text.</source>
        <translation>„Zaszyfruj”, „Odszyfruj” i „zapisz” działają na nim jak na wpisanym tekście.</translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation>
            <numerusform>Ten tekst jest wyświetlany tylko do odczytu: jeden z jego wierszy ma %1 znak, a edytor przyjmuje wiersze do %2. %3</numerusform>
            <numerusform>Ten tekst jest wyświetlany tylko do odczytu: jeden z jego wierszy ma %1 znaki, a edytor przyjmuje wiersze do %2. %3</numerusform>
            <numerusform>Ten tekst jest wyświetlany tylko do odczytu: jeden z jego wierszy ma %1 znaków, a edytor przyjmuje wiersze do %2. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation>
            <numerusform>Ten tekst jest wyświetlany tylko do odczytu: ma %1 wiersz, a edytor przyjmuje do %2. %3</numerusform>
            <numerusform>Ten tekst jest wyświetlany tylko do odczytu: ma %1 wiersze, a edytor przyjmuje do %2. %3</numerusform>
            <numerusform>Ten tekst jest wyświetlany tylko do odczytu: ma %1 wierszy, a edytor przyjmuje do %2. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>This text (%1) is shown read-only: the editor would be slow with it. %2</source>
        <translation>Ten tekst (%1) jest wyświetlany tylko do odczytu: edytor działałby z nim wolno. %2</translation>
    </message>
    <message>
        <source>Paste did nothing</source>
        <translation>Nic nie wklejono</translation>
    </message>
    <message>
        <source>paste a smaller text</source>
        <translation>wklej mniejszy tekst</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Wklejanie</translation>
    </message>
    <message>
        <source>The text stays read-only: it has a line longer than the editor takes.</source>
        <translation>Tekst pozostaje tylko do odczytu: ma wiersz dłuższy, niż przyjmuje edytor.</translation>
    </message>
    <message>
        <source>The text stays read-only: it has more lines than the editor takes.</source>
        <translation>Tekst pozostaje tylko do odczytu: ma więcej wierszy, niż przyjmuje edytor.</translation>
    </message>
    <message>
        <source>The text stays read-only</source>
        <translation>Tekst pozostaje tylko do odczytu</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as it is.</source>
        <translation>„Zaszyfruj”, „Odszyfruj” i „zapisz” działają na nim w obecnej postaci.</translation>
    </message>
    <message numerus="yes">
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation>
            <numerusform>Ta zmiana dałaby wiersz, który ma %1 znak, a edytor przyjmuje wiersze do %2. Nic nie zostało zmienione.</numerusform>
            <numerusform>Ta zmiana dałaby wiersz, który ma %1 znaki, a edytor przyjmuje wiersze do %2. Nic nie zostało zmienione.</numerusform>
            <numerusform>Ta zmiana dałaby wiersz, który ma %1 znaków, a edytor przyjmuje wiersze do %2. Nic nie zostało zmienione.</numerusform>
        </translation>
    </message>
    <message>
        <source>write something first</source>
        <translation>najpierw coś napisz</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Odszyfrowywanie</translation>
    </message>
    <message>
        <source>%1 did nothing</source>
        <translation>Polecenie „%1” nic nie zmieniło</translation>
    </message>
    <message>
        <source>use a shorter text</source>
        <translation>użyj krótszego tekstu</translation>
    </message>
    <message>
        <source>generate a key first</source>
        <translation>najpierw wygeneruj klucz</translation>
    </message>
    <message>
        <source>type a key first. don&apos;t mess it up</source>
        <translation>najpierw wpisz klucz. tylko nie namieszaj</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>niemiecki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>hiszpański</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>włoski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>niderlandzki</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugalski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polski</translation>
    </message>
    <message numerus="yes">
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation>
            <numerusform>Za mało liter, by znaleźć klucz: tekst zawiera %1 literę od a do z, a potrzeba co najmniej %2. Napisz lub wczytaj dłuższy tekst.</numerusform>
            <numerusform>Za mało liter, by znaleźć klucz: tekst zawiera %1 litery od a do z, a potrzeba co najmniej %2. Napisz lub wczytaj dłuższy tekst.</numerusform>
            <numerusform>Za mało liter, by znaleźć klucz: tekst zawiera %1 liter od a do z, a potrzeba co najmniej %2. Napisz lub wczytaj dłuższy tekst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Użyj %1</translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2. Press Decode to read it.</source>
        <translation>Znaleziono klucz %1: język tekstu to %2. Naciśnij „Odszyfruj”, aby odczytać tekst.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>Nie udało się wczytać %1</translation>
    </message>
    <message>
        <source>load a smaller file</source>
        <translation>wczytaj mniejszy plik</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Wczytywanie %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation>
            <numerusform>Upuszczono %1 plik, a pole wejściowe przyjmuje jeden. Upuść pojedynczy plik tekstowy.</numerusform>
            <numerusform>Upuszczono %1 pliki, a pole wejściowe przyjmuje jeden. Upuść pojedynczy plik tekstowy.</numerusform>
            <numerusform>Upuszczono %1 plików, a pole wejściowe przyjmuje jeden. Upuść pojedynczy plik tekstowy.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a file on this computer. Save it to a folder first, then drop the saved file.</source>
        <translation>%1 nie jest plikiem na tym komputerze. Najpierw zapisz to w folderze, a potem upuść zapisany plik.</translation>
    </message>
    <message>
        <source>What was dropped</source>
        <translation>Upuszczony element</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a single text file from it.</source>
        <translation>%1 jest folderem. Upuść z niego pojedynczy plik tekstowy.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Zachowaj plik</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>Plik został zapisany!</translation>
    </message>
    <message>
        <source>save ask?</source>
        <translation>zapisać co?</translation>
    </message>
    <message>
        <source>What do you want to save?</source>
        <translation>Co chcesz zapisać?</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>text pole</source>
        <translation>pole tekstowe</translation>
    </message>
    <message>
        <source>Add the key to the file?</source>
        <translation>Dodać klucz do pliku?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Zapisywanie %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Nie udało się zapisać %1</translation>
    </message>
    <message>
        <source>Close notice</source>
        <translation>Zamknij komunikat</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>To wklejenie</translation>
    </message>
    <message>
        <source>key press</source>
        <translation>To naciśnięcie klawisza</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>To upuszczenie</translation>
    </message>
    <message>
        <source>input</source>
        <translation>To wprowadzenie</translation>
    </message>
    <message numerus="yes">
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation>
            <numerusform>%1 dałoby klucz, który ma %2 znak, a pole klucza przyjmuje klucze do %3. Nic nie zostało zmienione.</numerusform>
            <numerusform>%1 dałoby klucz, który ma %2 znaki, a pole klucza przyjmuje klucze do %3. Nic nie zostało zmienione.</numerusform>
            <numerusform>%1 dałoby klucz, który ma %2 znaków, a pole klucza przyjmuje klucze do %3. Nic nie zostało zmienione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million</source>
        <translation>
            <numerusform>%1 mln</numerusform>
            <numerusform>%1 mln</numerusform>
            <numerusform>%1 mln</numerusform>
        </translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>plik specjalny</translation>
    </message>
    <message>
        <source>Could not load %1: it is %2, not a text file. Choose a text file.</source>
        <translation>Nie udało się wczytać %1: to %2, a nie plik tekstowy. Wybierz plik tekstowy.</translation>
    </message>
    <message>
        <source>Could not load %1: you may not read it. Ask its owner for access, or choose another file.</source>
        <translation>Nie udało się wczytać %1: nie masz uprawnień do odczytu. Poproś właściciela o dostęp albo wybierz inny plik.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Choose another file.</source>
        <translation>Nie udało się wczytać %1: %2. Wybierz inny plik.</translation>
    </message>
    <message>
        <source>Could not save %1: the key has a broken character at position %2. Delete it and save again.</source>
        <translation>Nie udało się zapisać %1: klucz ma uszkodzony znak na pozycji %2. Usuń go i zapisz ponownie.</translation>
    </message>
    <message>
        <source>Could not save %1: the text has a broken character at line %2, column %3. Delete it and save again.</source>
        <translation>Nie udało się zapisać %1: tekst ma uszkodzony znak w wierszu %2, kolumnie %3. Usuń go i zapisz ponownie.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is %2, not a regular file. Choose another name.</source>
        <translation>Nie udało się nadpisać %1: to %2, a nie zwykły plik. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only, marked immutable (chattr +i). Choose another name.</source>
        <translation>Nie udało się zapisać %1: plik jest tylko do odczytu, oznaczony jako niezmienny (chattr +i). Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is marked append-only (chattr +a), so it cannot be written anew. Choose another name.</source>
        <translation>Nie udało się zapisać %1: plik jest oznaczony jako tylko do dopisywania (chattr +a), więc nie można go zapisać od nowa. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write in %2. Choose another folder.</source>
        <translation>Nie udało się zapisać %1: nie masz uprawnień do zapisu w %2. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write to it. Choose another name.</source>
        <translation>Nie udało się zapisać %1: nie masz uprawnień do zapisu tego pliku. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Could not save %1: there is no folder %2. Choose another folder.</source>
        <translation>Nie udało się zapisać %1: folder %2 nie istnieje. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a link into the folder %2, which does not exist. Choose another name.</source>
        <translation>Nie udało się zapisać %1: to dowiązanie do folderu %2, który nie istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link that leads through too many others, or round in a loop. Choose another name.</source>
        <translation>Nie udało się zapisać %1: to dowiązanie symboliczne, które prowadzi przez zbyt wiele innych albo tworzy pętlę. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full. Free some space, or choose another folder.</source>
        <translation>Nie udało się zapisać %1: dysk jest pełny. Zwolnij trochę miejsca albo wybierz inny folder.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be too large for this disk. Choose another folder.</source>
        <translation>Nie udało się zapisać %1: plik byłby za duży dla tego dysku. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is read-only. Choose another folder.</source>
        <translation>Nie udało się zapisać %1: dysk jest tylko do odczytu. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Could not save %1: the name is too long. Choose a shorter name.</source>
        <translation>Nie udało się zapisać %1: nazwa jest za długa. Wybierz krótszą nazwę.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
    <message>
        <source> The file was being written in place and may now be damaged: save it again.</source>
        <translation> Plik był nadpisywany bezpośrednio i może być teraz uszkodzony: zapisz go ponownie.</translation>
    </message>
    <message>
        <source> The old file is unchanged.</source>
        <translation> Stary plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Could not load %1: there is no such file. Choose another file.</source>
        <translation>Nie udało się wczytać %1: taki plik nie istnieje. Wybierz inny plik.</translation>
    </message>
    <message>
        <source>Could not load %1: it is not a text file. Choose a text file.</source>
        <translation>Nie udało się wczytać %1: to nie jest plik tekstowy. Wybierz plik tekstowy.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. Save it as UTF-8 and load it again.</source>
        <translation>%1 nie jest tekstem UTF-8. Zapisz go jako UTF-8 i wczytaj ponownie.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is a folder. Choose another name.</source>
        <translation>Nie udało się nadpisać %1: to folder. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only. Choose another name, or make the file writable first. The old file is unchanged.</source>
        <translation>Nie udało się zapisać %1: plik jest tylko do odczytu. Wybierz inną nazwę albo najpierw zezwól na zapis do pliku. Stary plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. %3</source>
        <translation>%1: %2. Nic nie zostało zmienione. %3</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Zamknij inne programy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Close other programs and try again, or %1.</source>
        <translation>Zamknij inne programy i spróbuj ponownie albo %1.</translation>
    </message>
    <message numerus="yes">
        <source>the text has %1 characters, more than a text area can hold (%2)</source>
        <translation>
            <numerusform>tekst ma %1 znak, więcej, niż zmieści pole tekstowe (%2)</numerusform>
            <numerusform>tekst ma %1 znaki, więcej, niż zmieści pole tekstowe (%2)</numerusform>
            <numerusform>tekst ma %1 znaków, więcej, niż zmieści pole tekstowe (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one of its lines has %1 characters, more than a text area can show in one line (%2)</source>
        <translation>
            <numerusform>jeden z wierszy ma %1 znak, więcej, niż pole tekstowe pokaże w jednym wierszu (%2)</numerusform>
            <numerusform>jeden z wierszy ma %1 znaki, więcej, niż pole tekstowe pokaże w jednym wierszu (%2)</numerusform>
            <numerusform>jeden z wierszy ma %1 znaków, więcej, niż pole tekstowe pokaże w jednym wierszu (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Break that line into shorter lines first.</source>
        <translation>Najpierw podziel ten wiersz na krótsze.</translation>
    </message>
    <message>
        <source>there is not enough free memory (about %1 more is needed, %2 is free)</source>
        <translation>brakuje wolnej pamięci (potrzeba jeszcze około %1, wolne jest %2)</translation>
    </message>
    <message numerus="yes">
        <source>the file is too big for a text area (%1; a text area holds at most %2 characters)</source>
        <translation>
            <numerusform>plik jest za duży na pole tekstowe (%1; pole tekstowe mieści najwyżej %2 znak)</numerusform>
            <numerusform>plik jest za duży na pole tekstowe (%1; pole tekstowe mieści najwyżej %2 znaki)</numerusform>
            <numerusform>plik jest za duży na pole tekstowe (%1; pole tekstowe mieści najwyżej %2 znaków)</numerusform>
        </translation>
    </message>
    <message>
        <source>a kernel file (on %1)</source>
        <translation>plik jądra (w %1)</translation>
    </message>
    <message>
        <source>Could not save %1: it would be larger than this program may write a file (its file size limit, ulimit -f, is %2). Start the program with a higher limit, or save a shorter text.</source>
        <translation>Nie udało się zapisać %1: plik byłby większy, niż ten program może zapisać (jego limit rozmiaru pliku, ulimit -f, wynosi %2). Uruchom program z wyższym limitem albo zapisz krótszy tekst.</translation>
    </message>
    <message>
        <source>Could not load %1: it changed while it was read. Load it again once nothing writes to it.</source>
        <translation>Nie udało się wczytać %1: plik zmienił się podczas odczytu. Wczytaj go ponownie, gdy nic już do niego nie zapisuje.</translation>
    </message>
    <message>
        <source>Use as input</source>
        <translation>Użyj jako tekstu wejściowego</translation>
    </message>
    <message>
        <source>Loaded %1. The other files named with it were left: the input area holds one text at a time.</source>
        <translation>Wczytano %1. Pozostałe podane z nim pliki pominięto: pole wejściowe mieści jeden tekst naraz.</translation>
    </message>
    <message>
        <source>Could not use the output as input</source>
        <translation>Nie udało się użyć tekstu wyjściowego jako wejściowego</translation>
    </message>
    <message>
        <source>Using the output as input</source>
        <translation>Przenoszenie tekstu wyjściowego do wejściowego</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>czeski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>duński</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>fiński</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>chorwacki</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>węgierski</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>indonezyjski</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>norweski (bokmål)</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>rumuński</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>słowacki</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>słoweński</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>szwedzki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turecki</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits makes this text read as one of the %2 languages Find the key knows.</source>
        <translation>
            <numerusform>Żaden klucz o długości do %1 cyfry nie sprawia, że tekst jest czytelny w którymś z %2 języków znanych funkcji „Znajdź klucz”.</numerusform>
            <numerusform>Żaden klucz o długości do %1 cyfr nie sprawia, że tekst jest czytelny w którymś z %2 języków znanych funkcji „Znajdź klucz”.</numerusform>
            <numerusform>Żaden klucz o długości do %1 cyfr nie sprawia, że tekst jest czytelny w którymś z %2 języków znanych funkcji „Znajdź klucz”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find the key with a known word…</source>
        <translation>Znajdź klucz ze znanym słowem…</translation>
    </message>
    <message>
        <source>Find the key with a known word</source>
        <translation>Znajdź klucz ze znanym słowem</translation>
    </message>
    <message>
        <source>A word of the plain text (a name, a greeting, “the”):</source>
        <translation>Słowo z tekstu jawnego (imię, powitanie, „jest”):</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits puts “%2” anywhere in this text.</source>
        <translation>
            <numerusform>Żaden klucz o długości do %1 cyfry nie umieszcza „%2” nigdzie w tym tekście.</numerusform>
            <numerusform>Żaden klucz o długości do %1 cyfr nie umieszcza „%2” nigdzie w tym tekście.</numerusform>
            <numerusform>Żaden klucz o długości do %1 cyfr nie umieszcza „%2” nigdzie w tym tekście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</source>
        <translation>
            <numerusform>Żaden klucz o długości do %1 cyfry, który umieszcza „%2” w tym tekście, nie sprawia, że jest on czytelny w którymś z %3 języków znanych funkcji „Znajdź klucz”.</numerusform>
            <numerusform>Żaden klucz o długości do %1 cyfr, który umieszcza „%2” w tym tekście, nie sprawia, że jest on czytelny w którymś z %3 języków znanych funkcji „Znajdź klucz”.</numerusform>
            <numerusform>Żaden klucz o długości do %1 cyfr, który umieszcza „%2” w tym tekście, nie sprawia, że jest on czytelny w którymś z %3 języków znanych funkcji „Znajdź klucz”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2 and holds “%3”. Press Decode to read it.</source>
        <translation>Znaleziono klucz %1: język tekstu to %2, a tekst zawiera „%3”. Naciśnij „Odszyfruj”, aby odczytać tekst.</translation>
    </message>
    <message numerus="yes">
        <source> Other keys that may fit: %1.</source>
        <translation>
            <numerusform> Inny klucz, który może pasować: %1.</numerusform>
            <numerusform> Inne klucze, które mogą pasować: %1.</numerusform>
            <numerusform> Inne klucze, które mogą pasować: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quindle::TextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
</TS>
