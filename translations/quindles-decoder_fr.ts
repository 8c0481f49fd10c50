<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quindle</name>
    <message>
        <source>Decode</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Upload a text file</source>
        <translation>Ouvrir un fichier texte</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>Generate a key</source>
        <translation>Générer une clé</translation>
    </message>
    <message>
        <source>Single digit key</source>
        <translation>Clé à un chiffre</translation>
    </message>
    <message>
        <source>Multi digit key</source>
        <translation>Clé multichiffre</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>Write your text here:</source>
        <translation>Écrivez votre texte ici&#xa0;:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Clé&#xa0;:</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>input text</source>
        <translation>texte d’entrée</translation>
    </message>
    <message>
        <source>output text</source>
        <translation>texte de sortie</translation>
    </message>
    <message>
        <source>output here</source>
        <translation>sortie ici</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Trouver la clé</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit anyway</source>
        <translation>Modifier quand même</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The key holds no digit. Type digits, for example 31415.</source>
        <translation>La clé ne contient aucun chiffre. Tapez des chiffres, par exemple 31415.</translation>
    </message>
    <message>
        <source>%1 failed: there was not enough memory. Close other programs or use a smaller text.</source>
        <translation>«&#xa0;%1&#xa0;» a échoué&#xa0;: la mémoire était insuffisante. Fermez d’autres programmes ou utilisez un texte plus petit.</translation>
    </message>
    <message>
        <source>%1 failed unexpectedly. Try again, or start the program from a terminal to see why.</source>
        <translation>«&#xa0;%1&#xa0;» a échoué de façon inattendue. Réessayez, ou lancez le programme depuis un terminal pour en voir la raison.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 caractère</numerusform>
            <numerusform>%1 caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 lines</source>
        <translation>
            <numerusform>%1 sur %2 ligne</numerusform>
            <numerusform>%1 sur %2 lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving the text into the editor</source>
        <translation>Transfert du texte dans l’éditeur</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as on a typed text.</source>
        <translation>«&#xa0;Chiffrer&#xa0;», «&#xa0;Déchiffrer&#xa0;» et «&#xa0;enregistrer&#xa0;» fonctionnent dessus comme sur un texte saisi.</translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has a line of %1 characters, and the editor takes lines of up to %2. %3</source>
        <translation>
            <numerusform>Ce texte est affiché en lecture seule&#xa0;: il a une ligne de %1 caractère, et l’éditeur accepte des lignes de %2 au plus. %3</numerusform>
            <numerusform>Ce texte est affiché en lecture seule&#xa0;: il a une ligne de %1 caractères, et l’éditeur accepte des lignes de %2 au plus. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is shown read-only: it has %1 lines, and the editor takes up to %2. %3</source>
        <translation>
            <numerusform>Ce texte est affiché en lecture seule&#xa0;: il a %1 ligne, et l’éditeur en accepte %2 au plus. %3</numerusform>
            <numerusform>Ce texte est affiché en lecture seule&#xa0;: il a %1 lignes, et l’éditeur en accepte %2 au plus. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>This text (%1) is shown read-only: the editor would be slow with it. %2</source>
        <translation>Ce texte (%1) est affiché en lecture seule&#xa0;: l’éditeur serait lent avec lui. %2</translation>
    </message>
    <message>
        <source>Paste did nothing</source>
        <translation>Rien n’a été collé</translation>
    </message>
    <message>
        <source>paste a smaller text</source>
        <translation>collez un texte plus petit</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>The text stays read-only: it has a line longer than the editor takes.</source>
        <translation>Le texte reste en lecture seule&#xa0;: il a une ligne plus longue que ce que l’éditeur accepte.</translation>
    </message>
    <message>
        <source>The text stays read-only: it has more lines than the editor takes.</source>
        <translation>Le texte reste en lecture seule&#xa0;: il a plus de lignes que l’éditeur n’en accepte.</translation>
    </message>
    <message>
        <source>The text stays read-only</source>
        <translation>Le texte reste en lecture seule</translation>
    </message>
    <message>
        <source>Encode, Decode and save work on it as it is.</source>
        <translation>«&#xa0;Chiffrer&#xa0;», «&#xa0;Déchiffrer&#xa0;» et «&#xa0;enregistrer&#xa0;» fonctionnent dessus tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>That edit would make a line of %1 characters, and the editor takes lines of up to %2. Nothing was changed.</source>
        <translation>
            <numerusform>Cette modification donnerait une ligne de %1 caractère, et l’éditeur accepte des lignes de %2 au plus. Rien n’a été modifié.</numerusform>
            <numerusform>Cette modification donnerait une ligne de %1 caractères, et l’éditeur accepte des lignes de %2 au plus. Rien n’a été modifié.</numerusform>
        </translation>
    </message>
    <message>
        <source>write something first</source>
        <translation>écrire quelque chose d’abord</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Déchiffrement</translation>
    </message>
    <message>
        <source>%1 did nothing</source>
        <translation>«&#xa0;%1&#xa0;» n’a rien fait</translation>
    </message>
    <message>
        <source>use a shorter text</source>
        <translation>utilisez un texte plus court</translation>
    </message>
    <message>
        <source>generate a key first</source>
        <translation>générer une clé d’abord</translation>
    </message>
    <message>
        <source>type a key first. don&apos;t mess it up</source>
        <translation>taper une clé d’abord. et sans se planter</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italien</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>néerlandais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polonais</translation>
    </message>
    <message numerus="yes">
        <source>Too few letters to find the key: the text holds %1 of the letters a to z, and it takes at least %2. Write or load a longer text.</source>
        <translation>
            <numerusform>Trop peu de lettres pour trouver la clé&#xa0;: le texte contient %1 lettre de a à z, et il en faut au moins %2. Écrivez ou chargez un texte plus long.</numerusform>
            <numerusform>Trop peu de lettres pour trouver la clé&#xa0;: le texte contient %1 lettres de a à z, et il en faut au moins %2. Écrivez ou chargez un texte plus long.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2. Press Decode to read it.</source>
        <translation>Clé %1 trouvée&#xa0;: le texte se lit en %2. Appuyez sur «&#xa0;Déchiffrer&#xa0;» pour le lire.</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>Impossible de charger %1</translation>
    </message>
    <message>
        <source>load a smaller file</source>
        <translation>chargez un fichier plus petit</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Chargement de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 files were dropped, and the input area takes one. Drop a single text file.</source>
        <translation>
            <numerusform>%1 fichier a été déposé, et la zone de saisie n’en prend qu’un. Déposez un seul fichier texte.</numerusform>
            <numerusform>%1 fichiers ont été déposés, et la zone de saisie n’en prend qu’un. Déposez un seul fichier texte.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a file on this computer. Save it to a folder first, then drop the saved file.</source>
        <translation>%1 n’est pas un fichier de cet ordinateur. Enregistrez-le d’abord dans un dossier, puis déposez le fichier enregistré.</translation>
    </message>
    <message>
        <source>What was dropped</source>
        <translation>Ce qui a été déposé</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a single text file from it.</source>
        <translation>%1 est un dossier. Déposez un seul des fichiers texte qu’il contient.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>Fichier enregistré avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>save ask?</source>
        <translation>enregistrer quoi&#xa0;?</translation>
    </message>
    <message>
        <source>What do you want to save?</source>
        <translation>Que voulez-vous enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>text pole</source>
        <translation>zone de texte</translation>
    </message>
    <message>
        <source>Add the key to the file?</source>
        <translation>Ajouter la clé au fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossible d’enregistrer %1</translation>
    </message>
    <message>
        <source>Close notice</source>
        <translation>Fermer le message</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Ce collage</translation>
    </message>
    <message>
        <source>key press</source>
        <translation>Cette frappe</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>Ce dépôt</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Cette saisie</translation>
    </message>
    <message numerus="yes">
        <source>That %1 would make a key of %2 characters, and the key field takes keys of up to %3. Nothing was changed.</source>
        <translation>
            <numerusform>%1 donnerait une clé de %2 caractère, et le champ de clé accepte des clés de %3 au plus. Rien n’a été modifié.</numerusform>
            <numerusform>%1 donnerait une clé de %2 caractères, et le champ de clé accepte des clés de %3 au plus. Rien n’a été modifié.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million</source>
        <translation>
            <numerusform>%1 million de</numerusform>
            <numerusform>%1 millions de</numerusform>
        </translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>Could not load %1: it is %2, not a text file. Choose a text file.</source>
        <translation>Impossible de charger %1&#xa0;: c’est %2, pas un fichier texte. Choisissez un fichier texte.</translation>
    </message>
    <message>
        <source>Could not load %1: you may not read it. Ask its owner for access, or choose another file.</source>
        <translation>Impossible de charger %1&#xa0;: vous n’avez pas le droit de le lire. Demandez l’accès à son propriétaire, ou choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Choose another file.</source>
        <translation>Impossible de charger %1&#xa0;: %2. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Could not save %1: the key has a broken character at position %2. Delete it and save again.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: la clé contient un caractère cassé à la position %2. Supprimez-le et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Could not save %1: the text has a broken character at line %2, column %3. Delete it and save again.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le texte contient un caractère cassé à la ligne %2, colonne %3. Supprimez-le et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is %2, not a regular file. Choose another name.</source>
        <translation>Impossible d’écraser %1&#xa0;: c’est %2, pas un fichier ordinaire. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only, marked immutable (chattr +i). Choose another name.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier est en lecture seule, marqué immuable (chattr +i). Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is marked append-only (chattr +a), so it cannot be written anew. Choose another name.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier est marqué en ajout seul (chattr +a) et ne peut donc pas être réécrit. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write in %2. Choose another folder.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: vous n’avez pas le droit d’écrire dans %2. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Could not save %1: you may not write to it. Choose another name.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: vous n’avez pas le droit d’y écrire. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Could not save %1: there is no folder %2. Choose another folder.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le dossier %2 n’existe pas. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a link into the folder %2, which does not exist. Choose another name.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: c’est un lien vers le dossier %2, qui n’existe pas. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link that leads through too many others, or round in a loop. Choose another name.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: c’est un lien symbolique qui passe par trop d’autres liens, ou qui tourne en boucle. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full. Free some space, or choose another folder.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le disque est plein. Libérez de l’espace, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be too large for this disk. Choose another folder.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier serait trop gros pour ce disque. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is read-only. Choose another folder.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le disque est en lecture seule. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Could not save %1: the name is too long. Choose a shorter name.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le nom est trop long. Choisissez un nom plus court.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source> The file was being written in place and may now be damaged: save it again.</source>
        <translation> Le fichier était en cours de réécriture sur place et est peut-être endommagé&#xa0;: enregistrez-le à nouveau.</translation>
    </message>
    <message>
        <source> The old file is unchanged.</source>
        <translation> L’ancien fichier est intact.</translation>
    </message>
    <message>
        <source>Could not load %1: there is no such file. Choose another file.</source>
        <translation>Impossible de charger %1&#xa0;: ce fichier n’existe pas. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Could not load %1: it is not a text file. Choose a text file.</source>
        <translation>Impossible de charger %1&#xa0;: ce n’est pas un fichier texte. Choisissez un fichier texte.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. Save it as UTF-8 and load it again.</source>
        <translation>%1 n’est pas du texte UTF-8. Enregistrez-le en UTF-8 et chargez-le à nouveau.</translation>
    </message>
    <message>
        <source>Could not save over %1: it is a folder. Choose another name.</source>
        <translation>Impossible d’écraser %1&#xa0;: c’est un dossier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Could not save %1: the file is read-only. Choose another name, or make the file writable first. The old file is unchanged.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier est en lecture seule. Choisissez un autre nom, ou rendez d’abord le fichier modifiable. L’ancien fichier est intact.</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. %3</source>
        <translation>%1&#xa0;: %2. Rien n’a été modifié. %3</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Fermez d’autres programmes et réessayez.</translation>
    </message>
    <message>
        <source>Close other programs and try again, or %1.</source>
        <translation>Fermez d’autres programmes et réessayez, ou %1.</translation>
    </message>
    <message numerus="yes">
        <source>the text has %1 characters, more than a text area can hold (%2)</source>
        <translation>
            <numerusform>le texte compte %1 caractère, plus qu’une zone de texte ne peut en contenir (%2)</numerusform>
            <numerusform>le texte compte %1 caractères, plus qu’une zone de texte ne peut en contenir (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one of its lines has %1 characters, more than a text area can show in one line (%2)</source>
        <translation>
            <numerusform>une de ses lignes compte %1 caractère, plus qu’une zone de texte ne peut en afficher sur une ligne (%2)</numerusform>
            <numerusform>une de ses lignes compte %1 caractères, plus qu’une zone de texte ne peut en afficher sur une ligne (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Break that line into shorter lines first.</source>
        <translation>Coupez d’abord cette ligne en lignes plus courtes.</translation>
    </message>
    <message>
        <source>there is not enough free memory (about %1 more is needed, %2 is free)</source>
        <translation>il n’y a pas assez de mémoire libre (il manque environ %1&#xa0;; mémoire libre&#xa0;: %2)</translation>
    </message>
    <message numerus="yes">
        <source>the file is too big for a text area (%1; a text area holds at most %2 characters)</source>
        <translation>
            <numerusform>le fichier est trop gros pour une zone de texte (%1&#xa0;; une zone de texte contient au plus %2 caractère)</numerusform>
            <numerusform>le fichier est trop gros pour une zone de texte (%1&#xa0;; une zone de texte contient au plus %2 caractères)</numerusform>
        </translation>
    </message>
    <message>
        <source>a kernel file (on %1)</source>
        <translation>un fichier du noyau (sur %1)</translation>
    </message>
    <message>
        <source>Could not save %1: it would be larger than this program may write a file (its file size limit, ulimit -f, is %2). Start the program with a higher limit, or save a shorter text.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: il dépasserait la taille de fichier que ce programme peut écrire (sa limite de taille de fichier, ulimit -f, est de %2). Démarrez le programme avec une limite plus haute, ou enregistrez un texte plus court.</translation>
    </message>
    <message>
        <source>Could not load %1: it changed while it was read. Load it again once nothing writes to it.</source>
        <translation>Impossible de charger %1&#xa0;: il a changé pendant la lecture. Rechargez-le quand plus rien n’y écrit.</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>tchèque</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>danois</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>finnois</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>croate</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>hongrois</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>indonésien</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>norvégien bokmål</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>roumain</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>slovaque</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>slovène</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>suédois</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turc</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits makes this text read as one of the %2 languages Find the key knows.</source>
        <translation>
            <numerusform>Aucune clé de %1 chiffre au plus ne rend ce texte lisible dans l’une des %2 langues que connaît «&#xa0;Trouver la clé&#xa0;».</numerusform>
            <numerusform>Aucune clé de %1 chiffres au plus ne rend ce texte lisible dans l’une des %2 langues que connaît «&#xa0;Trouver la clé&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>Find the key with a known word…</source>
        <translation>Trouver la clé avec un mot connu…</translation>
    </message>
    <message>
        <source>Find the key with a known word</source>
        <translation>Trouver la clé avec un mot connu</translation>
    </message>
    <message>
        <source>A word of the plain text (a name, a greeting, “the”):</source>
        <translation>Un mot du texte en clair (un nom, une salutation, «&#xa0;le&#xa0;»)&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits puts “%2” anywhere in this text.</source>
        <translation>
            <numerusform>Aucune clé de %1 chiffre au plus ne place «&#xa0;%2&#xa0;» dans ce texte.</numerusform>
            <numerusform>Aucune clé de %1 chiffres au plus ne place «&#xa0;%2&#xa0;» dans ce texte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No key of up to %1 digits that puts “%2” in this text makes it read as one of the %3 languages Find the key knows.</source>
        <translation>
            <numerusform>Aucune clé de %1 chiffre au plus qui place «&#xa0;%2&#xa0;» dans ce texte ne le rend lisible dans l’une des %3 langues que connaît «&#xa0;Trouver la clé&#xa0;».</numerusform>
            <numerusform>Aucune clé de %1 chiffres au plus qui place «&#xa0;%2&#xa0;» dans ce texte ne le rend lisible dans l’une des %3 langues que connaît «&#xa0;Trouver la clé&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 found: the text reads as %2 and holds “%3”. Press Decode to read it.</source>
        <translation>Clé %1 trouvée&#xa0;: le texte se lit en %2 et contient «&#xa0;%3&#xa0;». Appuyez sur «&#xa0;Déchiffrer&#xa0;» pour le lire.</translation>
    </message>
    <message>
        <source>Use as input</source>
        <translation>Utiliser comme entrée</translation>
    </message>
    <message>
        <source>Loaded %1. The other files named with it were left: the input area holds one text at a time.</source>
        <translation>%1 a été chargé. Les autres fichiers nommés avec lui ont été laissés de côté&#xa0;: la zone de saisie ne contient qu’un texte à la fois.</translation>
    </message>
    <message>
        <source>Could not use the output as input</source>
        <translation>Impossible d’utiliser la sortie comme entrée</translation>
    </message>
    <message>
        <source>Using the output as input</source>
        <translation>Reprise de la sortie comme entrée</translation>
    </message>
    <message numerus="yes">
        <source> Other keys that may fit: %1.</source>
        <translation>
            <numerusform> Une autre clé pourrait convenir&#xa0;: %1.</numerusform>
            <numerusform> D’autres clés pourraient convenir&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quindle::TextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
</TS>
