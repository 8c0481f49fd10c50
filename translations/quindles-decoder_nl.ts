<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>quindle</name>
    <message>
        <source>Decode</source>
        <translation>Ontsleutelen</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Upload a text file</source>
        <translation>Tekstbestand laden</translation>
    </message>
    <message>
        <source>save</source>
        <translation>opslaan</translation>
    </message>
    <message>
        <source>Generate a key</source>
        <translation>Sleutel maken</translation>
    </message>
    <message>
        <source>Single digit key</source>
        <translation>Eencijferige sleutel</translation>
    </message>
    <message>
        <source>Multi digit key</source>
        <translation>Meercijferige sleutel</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>Write your text here:</source>
        <translation>Typ hier je tekst:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Sleutel:</translation>
    </message>
    <message>
        <source>key</source>
        <translation>sleutel</translation>
    </message>
    <message>
        <source>input text</source>
        <translation>invoertekst</translation>
    </message>
    <message>
        <source>output text</source>
        <translation>uitvoertekst</translation>
    </message>
    <message>
        <source>output here</source>
        <translation>uitvoer hier</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Sleutel zoeken</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit anyway</source>
        <translation>Toch bewerken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>The key holds no digit. Type digits, for example 31415.</source>
        <translation>De sleutel bevat geen cijfer. Typ cijfers, bijvoorbeeld 31415.</translation>
    </message>
    <message>
        <source>%1 failed: there was not enough memory. Close other programs or use a smaller text.</source>
        <translation>%1 is mislukt: er was niet genoeg geheugen. Sluit andere programma’s of gebruik een kleinere tekst.</translation>
    </message>
    <message>
        <source>%1 failed unexpectedly. Try again, or start the program from a terminal to see why.</source>
        <translation>%1 is onverwacht mislukt. Probeer het opnieuw, of start het programma vanuit een terminal om te zien waarom.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fout</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 teken</numerusform>
            <numerusform>%1 tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 lines</source>
        <translation>
            <numerusform>%1 in %2 regel</numerusform>
            <numerusform>%1 in %2 regels</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving the text into the editor</source>
        <translation>Tekst wordt naar de editor verplaatst</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as on a typed text.</source>
        <translation>‘Versleutelen’, ‘Ontsleutelen’ en ‘opslaan’ werken ermee zoals met getypte tekst.</translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation>
            <numerusform>Deze tekst wordt alleen-lezen getoond: er staat een regel van %1 teken in, en de editor laat regels van hoogstens %2 toe. %3</numerusform>
            <numerusform>Deze tekst wordt alleen-lezen getoond: er staat een regel van %1 tekens in, en de editor laat regels van hoogstens %2 toe. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation>
            <numerusform>Deze tekst wordt alleen-lezen getoond: hij heeft %1 regel, en de editor laat er hoogstens %2 toe. %3</numerusform>
            <numerusform>Deze tekst wordt alleen-lezen getoond: hij heeft %1 regels, en de editor laat er hoogstens %2 toe. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>This text (%1) is shown read-only: the editor would be slow with it. %2</source>
        <translation>Deze tekst (%1) wordt alleen-lezen getoond: de editor zou er traag mee zijn. %2</translation>
    </message>
    <message>
        <source>Paste did nothing</source>
        <translation>Plakken heeft niets gedaan</translation>
    </message>
    <message>
        <source>paste a smaller text</source>
        <translation>plak een kleinere tekst</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Er wordt geplakt</translation>
    </message>
    <message>
        <source>The text stays read-only: it has a line longer than the editor takes.</source>
        <translation>De tekst blijft alleen-lezen: er staat een regel in die langer is dan de editor toelaat.</translation>
    </message>
    <message>
        <source>The text stays read-only: it has more lines than the editor takes.</source>
        <translation>De tekst blijft alleen-lezen: hij heeft meer regels dan de editor toelaat.</translation>
    </message>
    <message>
        <source>The text stays read-only</source>
        <translation>De tekst blijft alleen-lezen</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as it is.</source>
        <translation>‘Versleutelen’, ‘Ontsleutelen’ en ‘opslaan’ werken ermee zoals hij is.</translation>
    </message>
    <message numerus="yes">
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation>
            <numerusform>Die wijziging zou een regel van %1 teken opleveren, en de editor laat regels van hoogstens %2 toe. Er is niets gewijzigd.</numerusform>
            <numerusform>Die wijziging zou een regel van %1 tekens opleveren, en de editor laat regels van hoogstens %2 toe. Er is niets gewijzigd.</numerusform>
        </translation>
    </message>
    <message>
        <source>write something first</source>
        <translation>schrijf eerst iets</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Er wordt versleuteld</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Er wordt ontsleuteld</translation>
    </message>
    <message>
        <source>%1 did nothing</source>
        <translation>%1 heeft niets gedaan</translation>
    </message>
    <message>
        <source>use a shorter text</source>
        <translation>gebruik een kortere tekst</translation>
    </message>
    <message>
        <source>generate a key first</source>
        <translation>maak eerst een sleutel</translation>
    </message>
    <message>
        <source>type a key first. don&apos;t mess it up</source>
        <translation>typ eerst een sleutel. verpest het niet</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message numerus="yes">
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation>
            <numerusform>Te weinig letters om de sleutel te vinden: de tekst bevat %1 letter van a tot z, en er zijn er minstens %2 nodig. Schrijf of laad een langere tekst.</numerusform>
            <numerusform>Te weinig letters om de sleutel te vinden: de tekst bevat %1 letters van a tot z, en er zijn er minstens %2 nodig. Schrijf of laad een langere tekst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Gebruik %1</translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2. Press Decode to read it.</source>
        <translation>Sleutel %1 gevonden: de tekst is leesbaar in het %2. Druk op ‘Ontsleutelen’ om hem te lezen.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>Kan %1 niet laden</translation>
    </message>
    <message>
        <source>load a smaller file</source>
        <translation>laad een kleiner bestand</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wordt geladen</translation>
    </message>
    <message numerus="yes">
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation>
            <numerusform>Er is %1 bestand neergezet, en het invoervak laat er één toe. Zet één tekstbestand neer.</numerusform>
            <numerusform>Er zijn %1 bestanden neergezet, en het invoervak laat er maar één toe. Zet één tekstbestand neer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a file on this computer. Save it to a folder first, then drop the saved file.</source>
        <translation>%1 is geen bestand op deze computer. Sla het eerst op in een map en zet dan het opgeslagen bestand neer.</translation>
    </message>
    <message>
        <source>What was dropped</source>
        <translation>Wat er is neergezet</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a single text file from it.</source>
        <translation>%1 is een map. Zet er één tekstbestand uit neer.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>Bestand succesvol opgeslagen!</translation>
    </message>
    <message>
        <source>save ask?</source>
        <translation>wat opslaan?</translation>
    </message>
    <message>
        <source>What do you want to save?</source>
        <translation>Wat wil je opslaan?</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>text pole</source>
        <translation>tekstvak</translation>
    </message>
    <message>
        <source>Add the key to the file?</source>
        <translation>Sleutel aan bestand toevoegen?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 wordt opgeslagen</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Kan %1 niet opslaan</translation>
    </message>
    <message>
        <source>Close notice</source>
        <translation>Melding sluiten</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Sluiten (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Dit plakken</translation>
    </message>
    <message>
        <source>key press</source>
        <translation>Deze toetsaanslag</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>Dit neerzetten</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Deze invoer</translation>
    </message>
    <message numerus="yes">
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation>
            <numerusform>%1 zou een sleutel van %2 teken opleveren, en het sleutelveld laat sleutels van hoogstens %3 toe. Er is niets gewijzigd.</numerusform>
            <numerusform>%1 zou een sleutel van %2 tekens opleveren, en het sleutelveld laat sleutels van hoogstens %3 toe. Er is niets gewijzigd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million</source>
        <translation>
            <numerusform>%1 miljoen</numerusform>
            <numerusform>%1 miljoen</numerusform>
        </translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een named pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>een speciaal bestand</translation>
    </message>
    <message>
        <source>Could not load %1: it is %2, not a text file. Choose a text file.</source>
        <translation>Kan %1 niet laden: het is %2, geen tekstbestand. Kies een tekstbestand.</translation>
    </message>
    <message>
        <source>Could not load %1: you may not read it. Ask its owner for access, or choose another file.</source>
        <translation>Kan %1 niet laden: je mag het niet lezen. Vraag de eigenaar om toegang, of kies een ander bestand.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Choose another file.</source>
        <translation>Kan %1 niet laden: %2. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Could not save %1: the key has a broken character at position %2. Delete it and save again.</source>
        <translation>Kan %1 niet opslaan: de sleutel heeft een kapot teken op positie %2. Verwijder het en sla opnieuw op.</translation>
    </message>
    <message>
        <source>Could not save %1: the text has a broken character at line %2, column %3. Delete it and save again.</source>
        <translation>Kan %1 niet opslaan: de tekst heeft een kapot teken op regel %2, kolom %3. Verwijder het en sla opnieuw op.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is %2, not a regular file. Choose another name.</source>
        <translation>Kan %1 niet overschrijven: het is %2, geen gewoon bestand. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only, marked immutable (chattr +i). Choose another name.</source>
        <translation>Kan %1 niet opslaan: het bestand is alleen-lezen, gemarkeerd als onveranderlijk (chattr +i). Kies een andere naam.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is marked append-only (chattr +a), so it cannot be written anew. Choose another name.</source>
        <translation>Kan %1 niet opslaan: het bestand is gemarkeerd als alleen-toevoegen (chattr +a) en kan dus niet opnieuw worden geschreven. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write in %2. Choose another folder.</source>
        <translation>Kan %1 niet opslaan: je mag niet schrijven in %2. Kies een andere map.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write to it. Choose another name.</source>
        <translation>Kan %1 niet opslaan: je mag er niet naar schrijven. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Could not save %1: there is no folder %2. Choose another folder.</source>
        <translation>Kan %1 niet opslaan: de map %2 bestaat niet. Kies een andere map.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a link into the folder %2, which does not exist. Choose another name.</source>
        <translation>Kan %1 niet opslaan: het is een koppeling naar de map %2, die niet bestaat. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link that leads through too many others, or round in a loop. Choose another name.</source>
        <translation>Kan %1 niet opslaan: het is een symbolische koppeling die via te veel andere koppelingen loopt, of in een kringetje rondgaat. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full. Free some space, or choose another folder.</source>
        <translation>Kan %1 niet opslaan: de schijf is vol. Maak ruimte vrij, of kies een andere map.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be too large for this disk. Choose another folder.</source>
        <translation>Kan %1 niet opslaan: het bestand zou te groot zijn voor deze schijf. Kies een andere map.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is read-only. Choose another folder.</source>
        <translation>Kan %1 niet opslaan: de schijf is alleen-lezen. Kies een andere map.</translation>
    </message>
    <message>
        <source>Could not save %1: the name is too long. Choose a shorter name.</source>
        <translation>Kan %1 niet opslaan: de naam is te lang. Kies een kortere naam.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Kan %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source> The file was being written in place and may now be damaged: save it again.</source>
        <translation> Het bestand werd ter plekke overschreven en kan nu beschadigd zijn: sla het opnieuw op.</translation>
    </message>
    <message>
        <source> The old file is unchanged.</source>
        <translation> Het oude bestand is ongewijzigd.</translation>
    </message>
    <message>
        <source>Could not load %1: there is no such file. Choose another file.</source>
        <translation>Kan %1 niet laden: dat bestand bestaat niet. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Could not load %1: it is not a text file. Choose a text file.</source>
        <translation>Kan %1 niet laden: het is geen tekstbestand. Kies een tekstbestand.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. Save it as UTF-8 and load it again.</source>
        <translation>%1 is geen UTF-8-tekst. Sla het op als UTF-8 en laad het opnieuw.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is a folder. Choose another name.</source>
        <translation>Kan %1 niet overschrijven: het is een map. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only. Choose another name, or make the file writable first. The old file is unchanged.</source>
        <translation>Kan %1 niet opslaan: het bestand is alleen-lezen. Kies een andere naam, of maak het bestand eerst schrijfbaar. Het oude bestand is ongewijzigd.</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. %3</source>
        <translation>%1: %2. Er is niets gewijzigd. %3</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Sluit andere programma’s en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Close other programs and try again, or %1.</source>
        <translation>Sluit andere programma’s en probeer het opnieuw, of %1.</translation>
    </message>
    <message numerus="yes">
        <source>the text has %1 characters, more than a text area can hold (%2)</source>
        <translation>
            <numerusform>de tekst heeft %1 teken, meer dan een tekstvak kan bevatten (%2)</numerusform>
            <numerusform>de tekst heeft %1 tekens, meer dan een tekstvak kan bevatten (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one of its lines has %1 characters, more than a text area can show in one line (%2)</source>
        <translation>
            <numerusform>een van de regels heeft %1 teken, meer dan een tekstvak op één regel kan tonen (%2)</numerusform>
            <numerusform>een van de regels heeft %1 tekens, meer dan een tekstvak op één regel kan tonen (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Break that line into shorter lines first.</source>
        <translation>Splits die regel eerst in kortere regels.</translation>
    </message>
    <message>
        <source>there is not enough free memory (about %1 more is needed, %2 is free)</source>
        <translation>er is niet genoeg vrij geheugen (ongeveer %1 meer nodig, %2 vrij)</translation>
    </message>
    <message numerus="yes">
        <source>the file is too big for a text area (%1; a text area holds at most %2 characters)</source>
        <translation>
            <numerusform>het bestand is te groot voor een tekstvak (%1; een tekstvak bevat hoogstens %2 teken)</numerusform>
            <numerusform>het bestand is te groot voor een tekstvak (%1; een tekstvak bevat hoogstens %2 tekens)</numerusform>
        </translation>
    </message>
    <message>
        <source>a kernel file (on %1)</source>
        <translation>een bestand van de kernel (op %1)</translation>
    </message>
    <message>
        <source>Could not save %1: it would be larger than this program may write a file (its file size limit, ulimit -f, is %2). Start the program with a higher limit, or save a shorter text.</source>
        <translation>Kan %1 niet opslaan: het zou groter worden dan dit programma een bestand mag schrijven (zijn limiet voor bestandsgrootte, ulimit -f, is %2). Start het programma met een hogere limiet, of sla een kortere tekst op.</translation>
    </message>
    <message>
        <source>Could not load %1: it changed while it was read. Load it again once nothing writes to it.</source>
        <translation>Kan %1 niet laden: het is veranderd tijdens het lezen. Laad het opnieuw zodra er niets meer naar schrijft.</translation>
    </message>
    <message>
        <source>Use as input</source>
        <translation>Als invoer gebruiken</translation>
    </message>
    <message>
        <source>Loaded %1. The other files named with it were left: the input area holds one text at a time.</source>
        <translation>%1 is geladen. De andere bestanden die ermee werden genoemd, zijn overgeslagen: het invoervak bevat één tekst tegelijk.</translation>
    </message>
    <message>
        <source>Could not use the output as input</source>
        <translation>Kan de uitvoer niet als invoer gebruiken</translation>
    </message>
    <message>
        <source>Using the output as input</source>
        <translation>Uitvoer wordt als invoer gebruikt</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Noors (Bokmål)</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowaaks</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits makes this text read as one of the %2 languages Find the key knows.</source>
        <translation>
            <numerusform>Geen sleutel van hoogstens %1 cijfer maakt deze tekst leesbaar in een van de %2 talen die ‘Sleutel zoeken’ kent.</numerusform>
            <numerusform>Geen sleutel van hoogstens %1 cijfers maakt deze tekst leesbaar in een van de %2 talen die ‘Sleutel zoeken’ kent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find the key with a known word…</source>
        <translation>Sleutel zoeken met een bekend woord…</translation>
    </message>
    <message>
        <source>Find the key with a known word</source>
        <translation>Sleutel zoeken met een bekend woord</translation>
    </message>
    <message>
        <source>A word of the plain text (a name, a greeting, “the”):</source>
        <translation>Een woord van de platte tekst (een naam, een groet, ‘de’):</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits puts “%2” anywhere in this text.</source>
        <translation>
            <numerusform>Geen sleutel van hoogstens %1 cijfer zet ‘%2’ ergens in deze tekst.</numerusform>
            <numerusform>Geen sleutel van hoogstens %1 cijfers zet ‘%2’ ergens in deze tekst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</source>
        <translation>
            <numerusform>Geen sleutel van hoogstens %1 cijfer die ‘%2’ in deze tekst zet, maakt hem leesbaar in een van de %3 talen die ‘Sleutel zoeken’ kent.</numerusform>
            <numerusform>Geen sleutel van hoogstens %1 cijfers die ‘%2’ in deze tekst zet, maakt hem leesbaar in een van de %3 talen die ‘Sleutel zoeken’ kent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2 and holds “%3”. Press Decode to read it.</source>
        <translation>Sleutel %1 gevonden: de tekst is leesbaar in het %2 en bevat ‘%3’. Druk op ‘Ontsleutelen’ om hem te lezen.</translation>
    </message>
    <message numerus="yes">
        <source> Other keys that may fit: %1.</source>
        <translation>
            <numerusform> Een andere sleutel die zou kunnen passen: %1.</numerusform>
            <numerusform> Andere sleutels die zouden kunnen passen: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quindle::TextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
</TS>
