<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ChangeSummary</name>
    <message>
        <source>pylon %1</source>
        <translation>pylône %1</translation>
    </message>
    <message>
        <source>pylons %1 and %2</source>
        <translation>pylônes %1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>id %1</source>
        <extracomment>a weapon id the catalogue does not have, as -2</extracomment>
        <translation>id %1</translation>
    </message>
    <message>
        <source>group %1 (%2)</source>
        <extracomment>%1 is the group&apos;s number, %2 its pylons, as &quot;pylons 1 and 9&quot;</extracomment>
        <translation>groupe %1 (%2)</translation>
    </message>
    <message>
        <source>removed %1, racks %2</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; %2 the racks it had</extracomment>
        <translation>retrait de %1, attaches %2</translation>
    </message>
    <message>
        <source>changed %1, racks %2 -&gt; %3</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; its racks went from %2 to %3</extracomment>
        <translation>modification de %1, attaches %2 -&gt; %3</translation>
    </message>
    <message>
        <source>added %1, racks %2</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; %2 the racks it has</extracomment>
        <translation>ajout de %1, attaches %2</translation>
    </message>
    <message>
        <source>changed empty slot %1, racks %2 -&gt; %3</source>
        <extracomment>slot %1 holds no weapon; its rack count went from %2 to %3</extracomment>
        <translation>modification de l&apos;emplacement vide %1, attaches %2 -&gt; %3</translation>
    </message>
    <message>
        <source>the same weapons in another slot order</source>
        <translation>les mêmes armes dans un autre ordre des emplacements</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the group, as &quot;group 0 (pylons 1 and 9)&quot;; %2 what changed in it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ChangesWindow</name>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation>&amp;Comparer avec&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>the file read</source>
        <translation>le fichier lu</translation>
    </message>
    <message>
        <source>%1 (the original)</source>
        <translation>%1 (l&apos;original)</translation>
    </message>
    <message>
        <source>Nothing has been read yet; the changes are shown once a file is read.</source>
        <translation>Rien n&apos;a encore été lu&#xa0;; les modifications s&apos;affichent dès qu&apos;un fichier est lu.</translation>
    </message>
    <message>
        <source>No changes against %1</source>
        <translation>Aucune modification par rapport à %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>only one file can be opened</source>
        <translation>un seul fichier peut être ouvert</translation>
    </message>
    <message>
        <source>Usage: quorix-weapon-loader [FILE]</source>
        <extracomment>FILE names the argument, as the help below does.</extracomment>
        <translation>Utilisation&#xa0;: quorix-weapon-loader [FICHIER]</translation>
    </message>
    <message>
        <source>Edits the weapon load-outs in a Quorix 4.0 load data file (quorix4.wld).

  FILE       read this load data file at start, instead of choosing one
  --help     print this help and exit
  --version  print the version and exit
</source>
        <extracomment>Keep the options as they are, and the columns lined up.</extracomment>
        <translation>Modifie les chargements d&apos;armes d&apos;un fichier de chargement de Quorix 4.0 (quorix4.wld).

  FICHIER    lire ce fichier de chargement au démarrage, au lieu d&apos;en choisir un
  --help     afficher cette aide et quitter
  --version  afficher la version et quitter
</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>QUORIX 4.0 Weapon Loader v1.0

Short introduction

In OpenFile window, select quorix4.wld file. Click 
&quot;Open&quot;  and than &quot;Read&quot; button. On the left side is 
Weapons list. If You check box, right weapon will be 
add to selected pylon. To select pylon, click on 
number 
below pylons. After changing number of racks on 
pylon, 
You must click Update. Update only updates data in 
memory. If you want Save all information to 
quorix4.wld, 
click Save button.

Each command says what it did in a notice over 
the banner at the bottom of the window. To read 
the latest notices again, point at the banner.

Thats all.

Sorry for my english.

The Quorix Weapon Loader project

E-mail: maintainers@example.org
WWW: https://example.org/quorix-weapon-loader</source>
        <extracomment>The help window&apos;s text. Each line is one row of the window: keep lines about as long as these, and keep the spaces that end some lines.</extracomment>
        <translation>QUORIX 4.0 Chargeur d&apos;armes v1.0

Brève introduction

Dans la fenêtre d&apos;ouverture, choisissez le 
fichier quorix4.wld. Cliquez sur «&#xa0;Ouvrir&#xa0;», 
puis sur «&#xa0;Lire&#xa0;». À gauche se trouve la liste 
des armes. Si vous cochez une case, l&apos;arme 
est ajoutée au pylône sélectionné. Pour 
choisir un pylône, cliquez sur son numéro 
sous les pylônes. Après avoir changé le 
nombre d&apos;attaches d&apos;un pylône, cliquez sur 
«&#xa0;Appliquer&#xa0;». Appliquer ne change que les 
données en mémoire. Pour tout enregistrer 
dans quorix4.wld, cliquez sur «&#xa0;Enregistrer&#xa0;».

Chaque commande dit ce qu&apos;elle a fait dans un 
message sur le bandeau en bas de la fenêtre. 
Pour relire les derniers messages, placez le 
pointeur sur le bandeau.

C&apos;est tout.

Le projet Quorix Weapon Loader

E-mail&#xa0;: maintainers@example.org
WWW&#xa0;: https://example.org/quorix-weapon-loader</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>%1 added to %2: 1 rack</source>
        <translation>%1 ajouté sur %2&#xa0;: 1 attache</translation>
    </message>
    <message numerus="yes">
        <source>%1 added to %2: %n racks</source>
        <translation>
            <numerusform>%1 ajouté sur %2&#xa0;: %n attache</numerusform>
            <numerusform>%1 ajouté sur %2&#xa0;: %n attaches</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 n&apos;est plus sur %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the load-out can be changed here, but Save cannot write it</source>
        <translation>%1 est en lecture seule&#xa0;: le chargement peut être modifié ici, mais «&#xa0;Enregistrer&#xa0;» ne peut pas l&apos;écrire</translation>
    </message>
    <message>
        <source>Undone: %1, %2 on %3</source>
        <translation>Annulé&#xa0;: %1, %2 sur %3</translation>
    </message>
    <message>
        <source>Undone: %1, %2</source>
        <translation>Annulé&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Redone: %1, %2 on %3</source>
        <translation>Rétabli&#xa0;: %1, %2 sur %3</translation>
    </message>
    <message>
        <source>Redone: %1, %2</source>
        <translation>Rétabli&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>pylon %1</source>
        <extracomment>Part of a notice: &quot;MK-82 on pylon 5: 1 rack&quot;</extracomment>
        <translation>le pylône %1</translation>
    </message>
    <message>
        <source>pylons %1 and %2</source>
        <extracomment>Part of a notice: &quot;MK-82 on pylons 3 and 7: 2 racks&quot;</extracomment>
        <translation>les pylônes %1 et %2</translation>
    </message>
    <message>
        <source>Read %1: no group holds weapons</source>
        <translation>%1 lu&#xa0;: aucun groupe ne porte d&apos;armes</translation>
    </message>
    <message>
        <source>Read %1: 1 group holds weapons</source>
        <translation>%1 lu&#xa0;: 1 groupe porte des armes</translation>
    </message>
    <message numerus="yes">
        <source>Read %1: %n groups hold weapons</source>
        <translation>
            <numerusform>%1 lu&#xa0;: %n groupe porte des armes</numerusform>
            <numerusform>%1 lu&#xa0;: %n groupes portent des armes</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Saved %1; the original is in %2</source>
        <translation>%1 enregistré&#xa0;; l&apos;original est dans %2</translation>
    </message>
    <message>
        <source>Update changed nothing: %1 on %2 has 1 rack already</source>
        <translation>«&#xa0;Appliquer&#xa0;» n&apos;a rien changé&#xa0;: %1 sur %2 a déjà 1 attache</translation>
    </message>
    <message numerus="yes">
        <source>Update changed nothing: %1 on %2 has %n racks already</source>
        <translation>
            <numerusform>«&#xa0;Appliquer&#xa0;» n&apos;a rien changé&#xa0;: %1 sur %2 a déjà %n attache</numerusform>
            <numerusform>«&#xa0;Appliquer&#xa0;» n&apos;a rien changé&#xa0;: %1 sur %2 a déjà %n attaches</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2: 1 rack</source>
        <translation>%1 sur %2&#xa0;: 1 attache</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2: %n racks</source>
        <translation>
            <numerusform>%1 sur %2&#xa0;: %n attache</numerusform>
            <numerusform>%1 sur %2&#xa0;: %n attaches</numerusform>
        </translation>
    </message>
    <message>
        <source>Update changed nothing: %1 is not loaded on %2</source>
        <translation>«&#xa0;Appliquer&#xa0;» n&apos;a rien changé&#xa0;: %1 n&apos;est pas chargé sur %2</translation>
    </message>
    <message>
        <source>Update changed nothing: no weapon is selected</source>
        <translation>«&#xa0;Appliquer&#xa0;» n&apos;a rien changé&#xa0;: aucune arme n&apos;est sélectionnée</translation>
    </message>
    <message>
        <source>Import changed nothing: the load-out in %1 is the one loaded</source>
        <translation>«&#xa0;Importer&#xa0;» n&apos;a rien changé&#xa0;: le chargement de %1 est déjà en place</translation>
    </message>
    <message>
        <source>Imported %1: 1 group replaced</source>
        <translation>%1 importé&#xa0;: 1 groupe remplacé</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: %n groups replaced</source>
        <translation>
            <numerusform>%1 importé&#xa0;: %n groupe remplacé</numerusform>
            <numerusform>%1 importé&#xa0;: %n groupes remplacés</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported the load-out to %1</source>
        <translation>Chargement exporté vers %1</translation>
    </message>
    <message>
        <source>Exported the load-out to %1 in %2</source>
        <extracomment>%2 is the whole folder the file was written in</extracomment>
        <translation>Chargement exporté vers %1 dans %2</translation>
    </message>
    <message>
        <source>Restored the original from %1</source>
        <translation>Original restauré depuis %1</translation>
    </message>
    <message>
        <source>Copied the load-out of %1</source>
        <translation>Chargement copié depuis %1</translation>
    </message>
    <message>
        <source>Paste changed nothing: the same load-out is on %1</source>
        <translation>«&#xa0;Coller&#xa0;» n&apos;a rien changé&#xa0;: le même chargement est déjà sur %1</translation>
    </message>
    <message>
        <source>Pasted the load-out into %1</source>
        <translation>Chargement collé sur %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>line %1: id %2</source>
        <translation>ligne %1&#xa0;: id %2</translation>
    </message>
    <message>
        <source>The load-out on the clipboard holds ids that no weapon has:</source>
        <translation>Le chargement du presse-papiers contient des id qu&apos;aucune arme ne porte&#xa0;:</translation>
    </message>
    <message>
        <source>The load-out in %1 holds ids that no weapon has:</source>
        <translation>Le chargement de %1 contient des id qu&apos;aucune arme ne porte&#xa0;:</translation>
    </message>
    <message>
        <source>The list cannot show such a slot. Take these ids into the group?</source>
        <translation>La liste ne peut pas afficher un tel emplacement. Prendre ces id dans le groupe&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Quorix 4.0 - Weapon Loader</source>
        <translation>Quorix 4.0 - Chargeur d&apos;armes</translation>
    </message>
    <message>
        <source>The file holds this load-out, but the last save may not have reached the disk</source>
        <translation>Le fichier contient ce chargement, mais le dernier enregistrement n&apos;a peut-être pas atteint le disque</translation>
    </message>
    <message>
        <source>Changes in 1 group: %1</source>
        <translation>Modifications dans 1 groupe&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Changes in %n groups: %1</source>
        <translation>
            <numerusform>Modifications dans %n groupe&#xa0;: %1</numerusform>
            <numerusform>Modifications dans %n groupes&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Save them to %1 before reading?</source>
        <translation>Les enregistrer dans %1 avant la lecture&#xa0;?</translation>
    </message>
    <message>
        <source>Save them to %1?</source>
        <translation>Les enregistrer dans %1&#xa0;?</translation>
    </message>
    <message>
        <source>The load-out has changes that are not saved.</source>
        <translation>Le chargement a des modifications qui ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was read.
Overwrite its load-out with yours?</source>
        <translation>%1 a été modifié par un autre programme après sa lecture.
Écraser son chargement par le vôtre&#xa0;?</translation>
    </message>
    <message>
        <source>What the other program changed (the file now against what was read):</source>
        <translation>Ce que l&apos;autre programme a modifié (le fichier actuel par rapport à ce qui a été lu)&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing.</source>
        <translation>Rien.</translation>
    </message>
    <message>
        <source>What Save would write over (your load-out against the file now):</source>
        <translation>Ce que «&#xa0;Enregistrer&#xa0;» écraserait (votre chargement par rapport au fichier actuel)&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing: the file holds your load-out already.</source>
        <translation>Rien&#xa0;: le fichier contient déjà votre chargement.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>1 group will change: %1</source>
        <translation>1 groupe va changer&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n groups will change: %1</source>
        <translation>
            <numerusform>%n groupe va changer&#xa0;: %1</numerusform>
            <numerusform>%n groupes vont changer&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore the original load-out from %1?</source>
        <translation>Restaurer le chargement d&apos;origine depuis %1&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing is written to the file until you save; Undo takes it back.</source>
        <translation>Rien n&apos;est écrit dans le fichier avant l&apos;enregistrement&#xa0;; Ctrl+Z annule la restauration.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>The load-out is the original in %1 already.</source>
        <translation>Le chargement est déjà l&apos;original de %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Add weapon</source>
        <translation>Ajout d&apos;une arme</translation>
    </message>
    <message>
        <source>Remove weapon</source>
        <translation>Retrait d&apos;une arme</translation>
    </message>
    <message>
        <source>Update racks</source>
        <translation>Mise à jour des attaches</translation>
    </message>
    <message>
        <source>Replace group</source>
        <translation>Remplacement du groupe</translation>
    </message>
    <message>
        <source>Import load-out</source>
        <translation>Importation d&apos;un chargement</translation>
    </message>
    <message>
        <source>Restore original</source>
        <translation>Restauration de l&apos;original</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>the command alone, with nothing to undo</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step&apos;s name, as &quot;Add weapon&quot;</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>the command alone, with nothing to redo</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step&apos;s name, as &quot;Add weapon&quot;</extracomment>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quorix 4.0 - Weapon Loader (read-only)[*]</source>
        <translation>Quorix 4.0 - Chargeur d&apos;armes (lecture seule)[*]</translation>
    </message>
    <message>
        <source>Nothing has been read from %1
The load-out shown was read from %2: to save it there, choose that file again with Open… (Ctrl+O), then click Save</source>
        <translation>Rien n&apos;a encore été lu dans %1
Le chargement affiché a été lu dans %2&#xa0;: pour l&apos;y enregistrer, choisissez de nouveau ce fichier avec «&#xa0;Ouvrir…&#xa0;» (Ctrl+O), puis cliquez sur «&#xa0;Enregistrer&#xa0;»</translation>
    </message>
    <message>
        <source>Latest notices:</source>
        <translation>Derniers messages&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot paste the clipboard
It holds no text: copy a group&apos;s load-out first (Ctrl+C)</source>
        <translation>Impossible de coller le presse-papiers
Il ne contient aucun texte&#xa0;: copiez d&apos;abord le chargement d&apos;un groupe (Ctrl+C)</translation>
    </message>
    <message>
        <source>Quorix 4.0 - Weapon Loader[*]</source>
        <extracomment>The main window&apos;s title; [*] is where the unsaved-changes marker * appears.</extracomment>
        <translation>Quorix 4.0 - Chargeur d&apos;armes[*]</translation>
    </message>
    <message>
        <source>Aircraft, front view</source>
        <translation>Avion, vue de face</translation>
    </message>
    <message>
        <source>Selected weapon</source>
        <translation>Arme sélectionnée</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>Pylon %1</source>
        <translation>Pylône %1</translation>
    </message>
    <message>
        <source>Click for activate pylons</source>
        <translation>Cliquer pour activer les pylônes</translation>
    </message>
    <message>
        <source>Pylon %1, rack %2</source>
        <translation>Pylône %1, attache %2</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Click for read weapons load data from quorix4.wld</source>
        <translation>Cliquer pour lire les données de chargement d&apos;armes de quorix4.wld</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clik if You want save changed data to quorix4.wld</source>
        <translation>Cliquer pour enregistrer les données modifiées dans quorix4.wld</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>If you change number of racks on pylon, click Update</source>
        <translation>Après avoir changé le nombre d&apos;attaches d&apos;un pylône, cliquer sur «&#xa0;Appliquer&#xa0;»</translation>
    </message>
    <message>
        <source>Select quorix4.wld file</source>
        <translation>Choisir le fichier quorix4.wld</translation>
    </message>
    <message>
        <source>Quorix 4.0 Weapons Load Data</source>
        <extracomment>The file dialog&apos;s name of the file type; its pattern *.WLD stays as it is.</extracomment>
        <translation>Données de chargement d&apos;armes Quorix 4.0</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <source>If You want add new weapon ccheck checkbox, for deleting weapon uncheck checkbox</source>
        <translation>Cocher une arme pour l&apos;ajouter, la décocher pour la retirer</translation>
    </message>
    <message>
        <source>The original %1 cannot be read
%2</source>
        <translation>L&apos;original %1 ne peut pas être lu
%2</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Cannot paste the clipboard
Line %1, column %2: %3</source>
        <translation>Impossible de coller le presse-papiers
Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>a second group; paste takes the load-out of one group</source>
        <translation>un second groupe&#xa0;; coller prend le chargement d&apos;un seul groupe</translation>
    </message>
    <message>
        <source>Error reading file quorix4.wld
Select quorix4.wld and click Read button</source>
        <translation>Erreur de lecture du fichier quorix4.wld
Choisissez quorix4.wld et cliquez sur «&#xa0;Lire&#xa0;»</translation>
    </message>
    <message>
        <source>Nothing has been read from %1
Click Read before Save</source>
        <translation>Rien n&apos;a encore été lu dans %1
Cliquez sur «&#xa0;Lire&#xa0;» avant «&#xa0;Enregistrer&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot import %1
%2</source>
        <translation>Impossible d&apos;importer %1
%2</translation>
    </message>
    <message>
        <source>Import load-out…</source>
        <translation>Importer un chargement…</translation>
    </message>
    <message>
        <source>Export load-out…</source>
        <translation>Exporter le chargement…</translation>
    </message>
    <message>
        <source>Export load-out</source>
        <translation>Exporter le chargement</translation>
    </message>
    <message>
        <source>Load-outs</source>
        <translation>Chargements</translation>
    </message>
    <message>
        <source>Error writing file %1
%2</source>
        <translation>Erreur d&apos;écriture du fichier %1
%2</translation>
    </message>
    <message>
        <source>Import load-out</source>
        <translation>Importer un chargement</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Copy group</source>
        <translation>Copier le groupe</translation>
    </message>
    <message>
        <source>Paste group</source>
        <translation>Coller le groupe</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Restore original…</source>
        <translation>Restaurer l&apos;original…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Error writing file %1</source>
        <translation>Erreur d&apos;écriture du fichier %1</translation>
    </message>
    <message>
        <source>%1 is being saved by another program</source>
        <translation>%1 est en cours d&apos;enregistrement par un autre programme</translation>
    </message>
    <message>
        <source>No backup could be made: %1</source>
        <translation>Aucune copie de sauvegarde n&apos;a pu être faite&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2
Nothing was written.</source>
        <translation>%1 ne peut pas être enregistré&#xa0;: %2
Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The file may now hold part of the new load-out; its original is in %1</source>
        <translation>Le fichier peut maintenant contenir une partie du nouveau chargement&#xa0;; son original est dans %1</translation>
    </message>
    <message>
        <source>You canot assign moer than 32 weapons pre pylon !</source>
        <translation>Impossible d&apos;affecter plus de 32 armes à un pylône&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Pylon %1: 1 weapon</source>
        <translation>Pylône %1&#xa0;: 1 arme</translation>
    </message>
    <message numerus="yes">
        <source>Pylon %1: %n weapons</source>
        <translation>
            <numerusform>Pylône %1&#xa0;: %n arme</numerusform>
            <numerusform>Pylône %1&#xa0;: %n armes</numerusform>
        </translation>
    </message>
    <message>
        <source>Pylons %1 and %2: 1 weapon</source>
        <translation>Pylônes %1 et %2&#xa0;: 1 arme</translation>
    </message>
    <message numerus="yes">
        <source>Pylons %1 and %2: %n weapons</source>
        <translation>
            <numerusform>Pylônes %1 et %2&#xa0;: %n arme</numerusform>
            <numerusform>Pylônes %1 et %2&#xa0;: %n armes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a backup of a load data file (%n bytes): move it away and save again to make a new one</source>
        <translation>
            <numerusform>%1 n&apos;est pas une copie de sauvegarde d&apos;un fichier de chargement (%n octet)&#xa0;: déplacez-le et enregistrez à nouveau pour en faire une nouvelle</numerusform>
            <numerusform>%1 n&apos;est pas une copie de sauvegarde d&apos;un fichier de chargement (%n octets)&#xa0;: déplacez-le et enregistrez à nouveau pour en faire une nouvelle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is read-only (mode %2): make it writable to save into it</source>
        <translation>%1 est en lecture seule (mode %2)&#xa0;: rendez-le accessible en écriture pour y enregistrer</translation>
    </message>
    <message>
        <source>%1 is a load data file: a load-out is never written over one</source>
        <translation>%1 est un fichier de chargement&#xa0;: un chargement n&apos;est jamais écrit par-dessus</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to nothing: choose the file itself or another name</source>
        <translation>%1 est un lien symbolique qui ne mène nulle part&#xa0;: choisissez le fichier lui-même ou un autre nom</translation>
    </message>
    <message>
        <source>%1 was replaced by another file during the export: nothing was written</source>
        <translation>%1 a été remplacé par un autre fichier pendant l'export&#xa0;: rien n'a été écrit</translation>
    </message>
    <message>
        <source>%1: the text is in place, but may not survive a power cut
%2</source>
        <translation>%1&#xa0;: le texte est en place, mais risque de ne pas survivre à une coupure de courant
%2</translation>
    </message>
    <message>
        <source>%1 has the read-only attribute (Properties, General): clear it to save into it</source>
        <translation>%1 a l&apos;attribut « Lecture seule » (Propriétés, Général) : décochez-le pour y enregistrer</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::Accessibility</name>
    <message>
        <source>%1, unsaved changes</source>
        <extracomment>A window&apos;s name for screen readers while it has unsaved changes; %1 is its title.</extracomment>
        <translation>%1, modifications non enregistrées</translation>
    </message>
</context>
<context>
    <name>ui::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Exception inconnue</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>the file-size limit (%1 bytes) is below the size of its backup (%2 bytes)</source>
        <translation>la limite de taille des fichiers (%1 octets) est inférieure à la taille de sa copie de sauvegarde (%2 octets)</translation>
    </message>
    <message>
        <source>the file-size limit (%1 bytes) is below the text (%2 bytes)</source>
        <translation>la limite de taille des fichiers (%1 octets) est inférieure à la taille du texte (%2 octets)</translation>
    </message>
    <message>
        <source>the file-size limit (%1 bytes) is below the end of the load-out (%2 bytes)</source>
        <translation>la limite de taille des fichiers (%1 octets) est inférieure à la fin du chargement (%2 octets)</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n bytes and at least %1 are needed</source>
        <translation>
            <numerusform>le fichier contient %n octet, il en faut au moins %1</numerusform>
            <numerusform>le fichier contient %n octets, il en faut au moins %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a text file, not a load data file</source>
        <translation>%1 est un fichier texte, pas un fichier de chargement</translation>
    </message>
    <message>
        <source>another program has written the load-out since</source>
        <translation>un autre programme a écrit le chargement entre-temps</translation>
    </message>
    <message>
        <source>nothing has been read</source>
        <translation>rien n&apos;a été lu</translation>
    </message>
    <message>
        <source>the file could not be used</source>
        <translation>le fichier n&apos;a pas pu être utilisé</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 exists and is not a regular file</source>
        <translation>%1 existe et n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file changed its size while it was copied</source>
        <translation>le fichier a changé de taille pendant la copie</translation>
    </message>
    <message>
        <source>another program changed the file&apos;s size during the save, from %1 to %2 bytes</source>
        <translation>un autre programme a changé la taille du fichier pendant l&apos;enregistrement, de %1 à %2 octets</translation>
    </message>
    <message>
        <source>the file took only %1 of %2 bytes</source>
        <translation>le fichier n&apos;a reçu que %1 octets sur %2</translation>
    </message>
    <message>
        <source>the file ended before all blocks were read</source>
        <translation>le fichier s&apos;est terminé avant que tous les blocs soient lus</translation>
    </message>
    <message>
        <source>too large for a load-out (more than 1 MiB)</source>
        <translation>trop grand pour un chargement (plus de 1&#xa0;Mio)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>l&apos;opération n&apos;est pas permise</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>plus de place sur le disque</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>erreur d&apos;entrée/sortie&#xa0;: le disque ou sa connexion a échoué</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>trop de liens symboliques, ou un lien là où il ne doit pas y en avoir</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>le fichier ou le périphérique est occupé</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>le fichier est utilisé par un programme en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>le fichier dépasserait sa limite de taille</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>le nom est déjà pris</translation>
    </message>
    <message>
        <source>another program, maybe the simulator, has the file open and does not let others write it; close it and try again</source>
        <translation>un autre programme, peut-être le simulateur, a ouvert le fichier et ne laisse pas les autres y écrire ; fermez-le et réessayez</translation>
    </message>
    <message>
        <source>another program has locked a part of the file; close it and try again</source>
        <translation>un autre programme a verrouillé une partie du fichier ; fermez-le et réessayez</translation>
    </message>
    <message>
        <source>access is denied; where only administrators may change the folder, as under Program Files, copy the file to a folder of yours, or run the program as administrator</source>
        <translation>accès refusé ; si seuls les administrateurs peuvent modifier le dossier, comme sous Program Files, copiez le fichier dans un de vos dossiers ou lancez le programme en tant qu&apos;administrateur</translation>
    </message>
    <message>
        <source>the disk is write-protected; remove its write protection, or copy the file to another disk</source>
        <translation>le disque est protégé en écriture ; retirez sa protection, ou copiez le fichier sur un autre disque</translation>
    </message>
    <message>
        <source>the disk is full; make room on it and try again</source>
        <translation>le disque est plein ; libérez de la place et réessayez</translation>
    </message>
    <message>
        <source>the network name is no longer available; connect the network drive again and try again</source>
        <translation>le nom réseau n&apos;est plus disponible ; reconnectez le lecteur réseau et réessayez</translation>
    </message>
    <message>
        <source>%1 holds the new load-out, and the disk has it; its original is in %2. Only the file&apos;s close after the write failed: %3</source>
        <translation>%1 contient le nouveau chargement, et le disque l&apos;a&#xa0;; son original est dans %2. Seule la fermeture du fichier après l&apos;écriture a échoué&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 holds the new load-out, and the disk has it; its original is in %2. Only the look at the file&apos;s size after the write failed: %3</source>
        <translation>%1 contient le nouveau chargement, et le disque l&apos;a&#xa0;; son original est dans %2. Seul le contrôle de la taille du fichier après l&apos;écriture a échoué&#xa0;: %3</translation>
    </message>
    <message>
        <source>the file&apos;s folder was moved or replaced during the save</source>
        <translation>le dossier du fichier a été déplacé ou remplacé pendant l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>LoadoutMistakes</name>
    <message>
        <source>expected a group number from %1 to %2 after &quot;%3&quot;</source>
        <translation>numéro de groupe de %1 à %2 attendu après « %3 »</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2 after &quot;%3&quot;</source>
        <translation>numéro d&apos;emplacement de %1 à %2 attendu après « %3 »</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2 after &quot;%3&quot;</source>
        <translation>nombre d&apos;attaches de %1 à %2 attendu après « %3 »</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2 after &quot;%3&quot;</source>
        <translation>id de %1 à %2 attendu après « %3 »</translation>
    </message>
    <message>
        <source>expected a group number from %1 to %2, found &quot;%3&quot;</source>
        <translation>numéro de groupe de %1 à %2 attendu, « %3 » trouvé</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2, found &quot;%3&quot;</source>
        <translation>numéro d&apos;emplacement de %1 à %2 attendu, « %3 » trouvé</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2, found &quot;%3&quot;</source>
        <translation>nombre d&apos;attaches de %1 à %2 attendu, « %3 » trouvé</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2, found &quot;%3&quot;</source>
        <translation>id de %1 à %2 attendu, « %3 » trouvé</translation>
    </message>
    <message>
        <source>expected a group number from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 7, &quot;3&quot;, 4.5</extracomment>
        <translation>numéro de groupe de %1 à %2 attendu, %3 trouvé</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 40, &quot;3&quot;, 4.5</extracomment>
        <translation>numéro d&apos;emplacement de %1 à %2 attendu, %3 trouvé</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 256, &quot;3&quot;, 4.5</extracomment>
        <translation>nombre d&apos;attaches de %1 à %2 attendu, %3 trouvé</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: -32769, &quot;3&quot;, 4.5</extracomment>
        <translation>id de %1 à %2 attendu, %3 trouvé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <extracomment>a weapon&apos;s name, and the codes of all weapons of that name: &quot;MK-82&quot; (05)</extracomment>
        <translation>« %1 » (%2)</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;</source>
        <translation>aucune arme ne s&apos;appelle « %1 »</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2?</source>
        <translation>aucune arme ne s&apos;appelle « %1 » ; vouliez-vous dire %2 ?</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2 or %3?</source>
        <translation>aucune arme ne s&apos;appelle « %1 » ; vouliez-vous dire %2 ou %3 ?</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2, %3 or %4?</source>
        <translation>aucune arme ne s&apos;appelle « %1 » ; vouliez-vous dire %2, %3 ou %4 ?</translation>
    </message>
    <message>
        <source>the JSON text ends early</source>
        <translation>le texte JSON se termine trop tôt</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; in the JSON text</source>
        <extracomment>%1 is the character where the JSON text goes wrong: } or ,</extracomment>
        <translation>« %1 » inattendu dans le texte JSON</translation>
    </message>
    <message>
        <source>no group is named; a load-out names each group with a line such as &quot;group 0&quot;</source>
        <translation>aucun groupe n&apos;est nommé ; un chargement nomme chaque groupe par une ligne comme « group 0 »</translation>
    </message>
    <message>
        <source>unexpected control byte %1; a load-out is plain text</source>
        <extracomment>%1 is the byte, as <byte value="x7"/></extracomment>
        <translation>octet de contrôle %1 inattendu ; un chargement est du texte brut</translation>
    </message>
    <message>
        <source>unexpected %1, which is not text; a load-out is plain text in UTF-8, or in UTF-16 with a byte-order mark</source>
        <extracomment>%1 is the bytes, each written as a backslash, x and two hex digits</extracomment>
        <translation>inattendu : %1, qui n&apos;est pas du texte ; un chargement est du texte brut en UTF-8, ou en UTF-16 avec une marque d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>expected &quot;group&quot; or &quot;slot&quot;, found &quot;%1&quot;</source>
        <translation>« group » ou « slot » attendu, « %1 » trouvé</translation>
    </message>
    <message numerus="yes">
        <source>group %1 is pylons %2, not none</source>
        <extracomment>%1 is the group&apos;s number, %2 its pylons as its line gives them: 2 8, or 5; %n is how many pylons the group has, 1 or 2, and is not shown</extracomment>
        <translation>
            <numerusform>le groupe %1 a le pylône %2&#xa0;; aucun n&apos;est donné</numerusform>
            <numerusform>le groupe %1 a les pylônes %2&#xa0;; aucun n&apos;est donné</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group %1 is pylons %2, not %3</source>
        <extracomment>%1 is the group&apos;s number; %2 its pylons and %3 the pylons given, as the load-out writes them: 2 8, or [2, 8]; %n is how many pylons the group has, 1 or 2, and is not shown</extracomment>
        <translation>
            <numerusform>le groupe %1 a le pylône %2, pas %3</numerusform>
            <numerusform>le groupe %1 a les pylônes %2, pas %3</numerusform>
        </translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; after the group number</source>
        <translation>« %1 » inattendu après le numéro de groupe</translation>
    </message>
    <message>
        <source>a slot is listed before any &quot;group&quot; line</source>
        <translation>un emplacement est listé avant toute ligne « group »</translation>
    </message>
    <message>
        <source>expected &quot;racks&quot; after the slot number</source>
        <translation>« racks » attendu après le numéro d&apos;emplacement</translation>
    </message>
    <message>
        <source>expected a weapon after the rack count: its code, &quot;id&quot; and a number, or its name</source>
        <translation>arme attendue après le nombre d&apos;attaches : son code, « id » et un nombre, ou son nom</translation>
    </message>
    <message>
        <source>group %1 is named twice</source>
        <translation>le groupe %1 est nommé deux fois</translation>
    </message>
    <message>
        <source>slot %1 is listed twice in group %2</source>
        <translation>l&apos;emplacement %1 est listé deux fois dans le groupe %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no weapon code; codes run from %2 to %3</source>
        <translation>« %1 » n&apos;est pas un code d&apos;arme ; les codes vont de %2 à %3</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is the name of %n weapons (%2); give its code</source>
        <extracomment>%1 is the name; %n how many weapons bear it, %2 their codes: 48, B4</extracomment>
        <translation>
            <numerusform>« %1 » est le nom de %n arme (%2) ; donnez son code</numerusform>
            <numerusform>« %1 » est le nom de %n armes (%2) ; donnez son code</numerusform>
        </translation>
    </message>
    <message>
        <source>weapon %1 is &quot;%2&quot;, not &quot;%3&quot;</source>
        <extracomment>%1 is the weapon&apos;s code, %2 its name, %3 the name given</extracomment>
        <translation>l&apos;arme %1 est « %2 », pas « %3 »</translation>
    </message>
    <message>
        <source>id %1 is no catalogue weapon, so it has no name</source>
        <translation>l&apos;id %1 n&apos;est aucune arme du catalogue et n&apos;a donc pas de nom</translation>
    </message>
    <message>
        <source>key &quot;%1&quot; is given twice in one object</source>
        <translation>la clé « %1 » est donnée deux fois dans un même objet</translation>
    </message>
    <message>
        <source>expected an object with &quot;format&quot;, &quot;version&quot; and &quot;groups&quot;</source>
        <translation>objet avec « format », « version » et « groups » attendu</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clé inconnue « %1 »</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>la clé « %1 » manque</translation>
    </message>
    <message>
        <source>expected the format &quot;%1&quot;, found %2</source>
        <extracomment>%1 is the format&apos;s name, quorix-loadout; %2 the value given, as JSON writes it</extracomment>
        <translation>format « %1 » attendu, %2 trouvé</translation>
    </message>
    <message>
        <source>expected version %1, found %2</source>
        <extracomment>%2 is the value given, as JSON writes it</extracomment>
        <translation>version %1 attendue, %2 trouvé</translation>
    </message>
    <message>
        <source>expected an array of groups</source>
        <translation>tableau de groupes attendu</translation>
    </message>
    <message>
        <source>no group is named</source>
        <translation>aucun groupe n&apos;est nommé</translation>
    </message>
    <message>
        <source>expected a group object</source>
        <translation>objet de groupe attendu</translation>
    </message>
    <message>
        <source>expected an array of slots</source>
        <translation>tableau d&apos;emplacements attendu</translation>
    </message>
    <message>
        <source>expected a slot object</source>
        <translation>objet d&apos;emplacement attendu</translation>
    </message>
    <message>
        <source>a slot needs &quot;id&quot;, &quot;code&quot; or &quot;weapon&quot;</source>
        <translation>un emplacement demande « id », « code » ou « weapon »</translation>
    </message>
    <message>
        <source>expected a weapon code such as &quot;04&quot;</source>
        <translation>code d&apos;arme comme « 04 » attendu</translation>
    </message>
    <message>
        <source>code %1 is id %2, not %3</source>
        <extracomment>%1 is the code as JSON writes it, &quot;04&quot;; %2 the id it stands for, %3 the id given</extracomment>
        <translation>le code %1 est l&apos;id %2, pas %3</translation>
    </message>
    <message>
        <source>expected a weapon name</source>
        <translation>nom d&apos;arme attendu</translation>
    </message>
</context>
<context>
    <name>ui::FileDialog</name>
    <message>
        <source>Windows&apos; file dialog failed (%1): %2</source>
        <translation>La boîte de dialogue de fichiers de Windows a échoué (%1) : %2</translation>
    </message>
    <message>
        <source>Windows&apos; file dialog cannot open the folder
%1
Choose the folder in the dialog; nothing is saved or opened anywhere else unless you choose it.</source>
        <translation>La boîte de dialogue de fichiers de Windows ne peut pas ouvrir le dossier
%1
Choisissez le dossier dans la boîte de dialogue ; rien n’est enregistré ni ouvert ailleurs sans que vous le choisissiez.</translation>
    </message>
</context>
</TS>
