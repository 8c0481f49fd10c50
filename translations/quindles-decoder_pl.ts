<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>quindle</name>
    <message>
        <source>Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single digit key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi digit key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write your text here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key holds no digit. Type digits, for example 31415.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: there was not enough memory. Close other programs or use a smaller text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed unexpectedly. Try again, or start the program from a terminal to see why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the text into the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as on a typed text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text (%1) is shown read-only: the editor would be slow with it. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste did nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste a smaller text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text stays read-only: it has a line longer than the editor takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text stays read-only: it has more lines than the editor takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text stays read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write something first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use a shorter text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generate a key first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type a key first. don&apos;t mess it up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a list&apos;s last two</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Next best: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key of up to %1 digits makes this text read as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2. Press Decode to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load a smaller file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file on this computer. Save it to a folder first, then drop the saved file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a single text file from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save ask?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text pole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the key to the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quindle::TextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
