<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>quindle</name>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 character</numerusform>
            <numerusform>%1 characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 lines</source>
        <translation>
            <numerusform>%1 in %2 line</numerusform>
            <numerusform>%1 in %2 lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation>
            <numerusform>This text is shown read-only: it has a line of %1 character, and the editor takes lines of up to %2. %3</numerusform>
            <numerusform>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation>
            <numerusform>This text is shown read-only: it has %1 line, and the editor takes up to %2. %3</numerusform>
            <numerusform>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation>
            <numerusform>That edit would make a line of %1 character, and the editor takes lines of up to %2. Nothing was changed.</numerusform>
            <numerusform>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Other keys that may fit: %1.</source>
        <translation>
            <numerusform> Another key that may fit: %1.</numerusform>
            <numerusform> Other keys that may fit: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation>
            <numerusform>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</numerusform>
            <numerusform>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits puts “%2” anywhere in this text.</source>
        <translation>
            <numerusform>No key of up to %1 digit puts “%2” anywhere in this text.</numerusform>
            <numerusform>No key of up to %1 digits puts “%2” anywhere in this text.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits makes this text read as one of the %2 languages Find the key knows.</source>
        <translation>
            <numerusform>No key of up to %1 digit makes this text read as one of the %2 languages Find the key knows.</numerusform>
            <numerusform>No key of up to %1 digits makes this text read as one of the %2 languages Find the key knows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</source>
        <translation>
            <numerusform>No key of up to %1 digit that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</numerusform>
            <numerusform>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation>
            <numerusform>%1 file was dropped, and the input area takes one. Drop a single text file.</numerusform>
            <numerusform>%1 files were dropped, and the input area takes one. Drop a single text file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation>
            <numerusform>That %1 would make a key of %2 character, and the key field takes keys of up to %3. Nothing was changed.</numerusform>
            <numerusform>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million</source>
        <translation>
            <numerusform>%1 million</numerusform>
            <numerusform>%1 million</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the text has %1 characters, more than a text area can hold (%2)</source>
        <translation>
            <numerusform>the text has %1 character, more than a text area can hold (%2)</numerusform>
            <numerusform>the text has %1 characters, more than a text area can hold (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one of its lines has %1 characters, more than a text area can show in one line (%2)</source>
        <translation>
            <numerusform>one of its lines has %1 character, more than a text area can show in one line (%2)</numerusform>
            <numerusform>one of its lines has %1 characters, more than a text area can show in one line (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file is too big for a text area (%1; a text area holds at most %2 characters)</source>
        <translation>
            <numerusform>the file is too big for a text area (%1; a text area holds at most %2 character)</numerusform>
            <numerusform>the file is too big for a text area (%1; a text area holds at most %2 characters)</numerusform>
        </translation>
    </message>
</context>
</TS>
