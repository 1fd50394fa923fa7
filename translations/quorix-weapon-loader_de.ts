<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChangeSummary</name>
    <message>
        <source>pylon %1</source>
        <translation>Pylon %1</translation>
    </message>
    <message>
        <source>pylons %1 and %2</source>
        <translation>Pylone %1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>id %1</source>
        <extracomment>a weapon id the catalogue does not have, as -2</extracomment>
        <translation>ID %1</translation>
    </message>
    <message>
        <source>group %1 (%2)</source>
        <extracomment>%1 is the group&apos;s number, %2 its pylons, as &quot;pylons 1 and 9&quot;</extracomment>
        <translation>Gruppe %1 (%2)</translation>
    </message>
    <message>
        <source>removed %1, racks %2</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; %2 the racks it had</extracomment>
        <translation>%1 entfernt, Aufhängungen %2</translation>
    </message>
    <message>
        <source>changed %1, racks %2 -&gt; %3</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; its racks went from %2 to %3</extracomment>
        <translation>%1 geändert, Aufhängungen %2 -&gt; %3</translation>
    </message>
    <message>
        <source>added %1, racks %2</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; %2 the racks it has</extracomment>
        <translation>%1 hinzugefügt, Aufhängungen %2</translation>
    </message>
    <message>
        <source>changed empty slot %1, racks %2 -&gt; %3</source>
        <extracomment>slot %1 holds no weapon; its rack count went from %2 to %3</extracomment>
        <translation>leerer Platz %1 geändert, Aufhängungen %2 -&gt; %3</translation>
    </message>
    <message>
        <source>the same weapons in another slot order</source>
        <translation>dieselben Waffen in anderer Reihenfolge der Plätze</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the group, as &quot;group 0 (pylons 1 and 9)&quot;; %2 what changed in it</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ChangesWindow</name>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation>&amp;Vergleichen mit:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the file read</source>
        <translation>der gelesenen Datei</translation>
    </message>
    <message>
        <source>%1 (the original)</source>
        <translation>%1 (dem Original)</translation>
    </message>
    <message>
        <source>Nothing has been read yet; the changes are shown once a file is read.</source>
        <translation>Es wurde noch nichts gelesen; die Änderungen werden angezeigt, sobald eine Datei gelesen ist.</translation>
    </message>
    <message>
        <source>No changes against %1</source>
        <translation>Keine Änderungen gegenüber %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>only one file can be opened</source>
        <translation>es kann nur eine Datei geöffnet werden</translation>
    </message>
    <message>
        <source>Usage: quorix-weapon-loader [FILE]</source>
        <extracomment>FILE names the argument, as the help below does.</extracomment>
        <translation>Aufruf: quorix-weapon-loader [DATEI]</translation>
    </message>
    <message>
        <source>Edits the weapon load-outs in a Quorix 4.0 load data file (quorix4.wld).

  FILE       read this load data file at start, instead of choosing one
  --help     print this help and exit
  --version  print the version and exit
</source>
        <extracomment>Keep the options as they are, and the columns lined up.</extracomment>
        <translation>Bearbeitet die Waffenbeladungen in einer Ladedatei von Quorix 4.0 (quorix4.wld).

  DATEI      diese Ladedatei beim Start lesen, statt eine auszuwählen
  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden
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
        <translation>QUORIX 4.0 Waffenlader v1.0

Kurze Einführung

Wählen Sie im Fenster zum Öffnen die Datei 
quorix4.wld. Klicken Sie auf &quot;Öffnen&quot; und dann 
auf &quot;Lesen&quot;. Links steht die Waffenliste. Wenn 
Sie ein Kästchen ankreuzen, wird die Waffe dem 
ausgewählten Pylon hinzugefügt. Um einen Pylon 
auszuwählen, klicken Sie auf seine Nummer 
unter den Pylonen. Nachdem Sie die Zahl der 
Aufhängungen an einem Pylon geändert haben, 
klicken Sie auf &quot;Übernehmen&quot;. Übernehmen ändert 
nur die Daten im Speicher. Um alles in 
quorix4.wld zu sichern, klicken Sie auf 
&quot;Speichern&quot;.

Jeder Befehl meldet über dem Banner unten im 
Fenster, was er getan hat. Um die letzten 
Meldungen noch einmal zu lesen, zeigen Sie mit 
der Maus auf das Banner.

Das ist alles.

Das Projekt Quorix Weapon Loader

E-Mail: maintainers@example.org
WWW: https://example.org/quorix-weapon-loader</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>%1 added to %2: 1 rack</source>
        <translation>%1 auf %2 geladen: 1 Aufhängung</translation>
    </message>
    <message numerus="yes">
        <source>%1 added to %2: %n racks</source>
        <translation>
            <numerusform>%1 auf %2 geladen: %n Aufhängung</numerusform>
            <numerusform>%1 auf %2 geladen: %n Aufhängungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 von %2 entfernt</translation>
    </message>
    <message>
        <source>%1 is read-only: the load-out can be changed here, but Save cannot write it</source>
        <translation>%1 ist schreibgeschützt: die Beladung lässt sich hier ändern, aber „Speichern“ kann sie nicht schreiben</translation>
    </message>
    <message>
        <source>Undone: %1, %2 on %3</source>
        <translation>Rückgängig gemacht: %1, %2 auf %3</translation>
    </message>
    <message>
        <source>Undone: %1, %2</source>
        <translation>Rückgängig gemacht: %1, %2</translation>
    </message>
    <message>
        <source>Redone: %1, %2 on %3</source>
        <translation>Wiederholt: %1, %2 auf %3</translation>
    </message>
    <message>
        <source>Redone: %1, %2</source>
        <translation>Wiederholt: %1, %2</translation>
    </message>
    <message>
        <source>pylon %1</source>
        <extracomment>Part of a notice: &quot;MK-82 on pylon 5: 1 rack&quot;</extracomment>
        <translation>Pylon %1</translation>
    </message>
    <message>
        <source>pylons %1 and %2</source>
        <extracomment>Part of a notice: &quot;MK-82 on pylons 3 and 7: 2 racks&quot;</extracomment>
        <translation>Pylone %1 und %2</translation>
    </message>
    <message>
        <source>Read %1: no group holds weapons</source>
        <translation>%1 gelesen: keine Gruppe hat Waffen</translation>
    </message>
    <message>
        <source>Read %1: 1 group holds weapons</source>
        <translation>%1 gelesen: 1 Gruppe hat Waffen</translation>
    </message>
    <message numerus="yes">
        <source>Read %1: %n groups hold weapons</source>
        <translation>
            <numerusform>%1 gelesen: %n Gruppe hat Waffen</numerusform>
            <numerusform>%1 gelesen: %n Gruppen haben Waffen</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Saved %1; the original is in %2</source>
        <translation>%1 gespeichert; das Original ist in %2</translation>
    </message>
    <message>
        <source>Update changed nothing: %1 on %2 has 1 rack already</source>
        <translation>„Übernehmen“ hat nichts geändert: %1 auf %2 hat schon 1 Aufhängung</translation>
    </message>
    <message numerus="yes">
        <source>Update changed nothing: %1 on %2 has %n racks already</source>
        <translation>
            <numerusform>„Übernehmen“ hat nichts geändert: %1 auf %2 hat schon %n Aufhängung</numerusform>
            <numerusform>„Übernehmen“ hat nichts geändert: %1 auf %2 hat schon %n Aufhängungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2: 1 rack</source>
        <translation>%1 auf %2: 1 Aufhängung</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2: %n racks</source>
        <translation>
            <numerusform>%1 auf %2: %n Aufhängung</numerusform>
            <numerusform>%1 auf %2: %n Aufhängungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Update changed nothing: %1 is not loaded on %2</source>
        <translation>„Übernehmen“ hat nichts geändert: %1 ist nicht auf %2 geladen</translation>
    </message>
    <message>
        <source>Update changed nothing: no weapon is selected</source>
        <translation>„Übernehmen“ hat nichts geändert: keine Waffe ist ausgewählt</translation>
    </message>
    <message>
        <source>Import changed nothing: the load-out in %1 is the one loaded</source>
        <translation>„Importieren“ hat nichts geändert: die Beladung in %1 ist schon geladen</translation>
    </message>
    <message>
        <source>Imported %1: 1 group replaced</source>
        <translation>%1 importiert: 1 Gruppe ersetzt</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: %n groups replaced</source>
        <translation>
            <numerusform>%1 importiert: %n Gruppe ersetzt</numerusform>
            <numerusform>%1 importiert: %n Gruppen ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported the load-out to %1</source>
        <translation>Beladung nach %1 exportiert</translation>
    </message>
    <message>
        <source>Exported the load-out to %1 in %2</source>
        <extracomment>%2 is the whole folder the file was written in</extracomment>
        <translation>Beladung nach %1 in %2 exportiert</translation>
    </message>
    <message>
        <source>Restored the original from %1</source>
        <translation>Original aus %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Copied the load-out of %1</source>
        <translation>Beladung von %1 kopiert</translation>
    </message>
    <message>
        <source>Paste changed nothing: the same load-out is on %1</source>
        <translation>„Einfügen“ hat nichts geändert: dieselbe Beladung ist auf %1</translation>
    </message>
    <message>
        <source>Pasted the load-out into %1</source>
        <translation>Beladung in %1 eingefügt</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>line %1: id %2</source>
        <translation>Zeile %1: ID %2</translation>
    </message>
    <message>
        <source>The load-out on the clipboard holds ids that no weapon has:</source>
        <translation>Die Beladung in der Zwischenablage enthält IDs, die keine Waffe hat:</translation>
    </message>
    <message>
        <source>The load-out in %1 holds ids that no weapon has:</source>
        <translation>Die Beladung in %1 enthält IDs, die keine Waffe hat:</translation>
    </message>
    <message>
        <source>The list cannot show such a slot. Take these ids into the group?</source>
        <translation>Die Liste kann einen solchen Platz nicht zeigen. Diese IDs in die Gruppe übernehmen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Quorix 4.0 - Weapon Loader</source>
        <translation>Quorix 4.0 - Waffenlader</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was read.
Overwrite its load-out with yours?</source>
        <translation>%1 wurde nach dem Lesen von einem anderen Programm geändert.
Dessen Beladung mit Ihrer überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Changes in 1 group: %1</source>
        <translation>Änderungen in 1 Gruppe: %1</translation>
    </message>
    <message numerus="yes">
        <source>Changes in %n groups: %1</source>
        <translation>
            <numerusform>Änderungen in %n Gruppe: %1</numerusform>
            <numerusform>Änderungen in %n Gruppen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Save them to %1 before reading?</source>
        <translation>Vor dem Lesen in %1 speichern?</translation>
    </message>
    <message>
        <source>Save them to %1?</source>
        <translation>In %1 speichern?</translation>
    </message>
    <message>
        <source>The load-out has changes that are not saved.</source>
        <translation>Die Beladung hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>What the other program changed (the file now against what was read):</source>
        <translation>Was das andere Programm geändert hat (die Datei jetzt gegenüber dem Gelesenen):</translation>
    </message>
    <message>
        <source>Nothing.</source>
        <translation>Nichts.</translation>
    </message>
    <message>
        <source>What Save would write over (your load-out against the file now):</source>
        <translation>Was „Speichern“ überschreiben würde (Ihre Beladung gegenüber der Datei jetzt):</translation>
    </message>
    <message>
        <source>Nothing: the file holds your load-out already.</source>
        <translation>Nichts: Die Datei enthält Ihre Beladung bereits.</translation>
    </message>
    <message>
        <source>1 group will change: %1</source>
        <translation>1 Gruppe wird geändert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n groups will change: %1</source>
        <translation>
            <numerusform>%n Gruppe wird geändert: %1</numerusform>
            <numerusform>%n Gruppen werden geändert: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore the original load-out from %1?</source>
        <translation>Die ursprüngliche Beladung aus %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Nothing is written to the file until you save; Undo takes it back.</source>
        <translation>In die Datei wird erst beim Speichern geschrieben; Strg+Z nimmt die Wiederherstellung zurück.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>The load-out is the original in %1 already.</source>
        <translation>Die Beladung ist bereits das Original in %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file holds this load-out, but the last save may not have reached the disk</source>
        <translation>Die Datei enthält diese Beladung, aber das letzte Speichern hat die Festplatte vielleicht nicht erreicht</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Add weapon</source>
        <translation>Waffe hinzufügen</translation>
    </message>
    <message>
        <source>Remove weapon</source>
        <translation>Waffe entfernen</translation>
    </message>
    <message>
        <source>Update racks</source>
        <translation>Aufhängungen übernehmen</translation>
    </message>
    <message>
        <source>Replace group</source>
        <translation>Gruppe ersetzen</translation>
    </message>
    <message>
        <source>Import load-out</source>
        <translation>Beladung importieren</translation>
    </message>
    <message>
        <source>Restore original</source>
        <translation>Original wiederherstellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>the command alone, with nothing to undo</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step&apos;s name, as &quot;Add weapon&quot;</extracomment>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>the command alone, with nothing to redo</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step&apos;s name, as &quot;Add weapon&quot;</extracomment>
        <translation>%1 wiederholen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quorix 4.0 - Weapon Loader (read-only)[*]</source>
        <translation>Quorix 4.0 - Waffenlader (schreibgeschützt)[*]</translation>
    </message>
    <message>
        <source>Nothing has been read from %1
The load-out shown was read from %2: to save it there, choose that file again with Open… (Ctrl+O), then click Save</source>
        <translation>Aus %1 wurde noch nichts gelesen
Die angezeigte Beladung wurde aus %2 gelesen: um sie dort zu speichern, wählen Sie diese Datei mit „Öffnen…“ (Strg+O) erneut und klicken dann auf „Speichern“</translation>
    </message>
    <message>
        <source>Latest notices:</source>
        <translation>Letzte Meldungen:</translation>
    </message>
    <message>
        <source>Cannot paste the clipboard
It holds no text: copy a group&apos;s load-out first (Ctrl+C)</source>
        <translation>Die Zwischenablage kann nicht eingefügt werden
Sie enthält keinen Text: kopieren Sie zuerst die Beladung einer Gruppe (Strg+C)</translation>
    </message>
    <message>
        <source>Quorix 4.0 - Weapon Loader[*]</source>
        <extracomment>The main window&apos;s title; [*] is where the unsaved-changes marker * appears.</extracomment>
        <translation>Quorix 4.0 - Waffenlader[*]</translation>
    </message>
    <message>
        <source>Aircraft, front view</source>
        <translation>Flugzeug, Vorderansicht</translation>
    </message>
    <message>
        <source>Selected weapon</source>
        <translation>Ausgewählte Waffe</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Pylon %1</source>
        <translation>Pylon %1</translation>
    </message>
    <message>
        <source>Click for activate pylons</source>
        <translation>Klicken, um die Pylone zu aktivieren</translation>
    </message>
    <message>
        <source>Pylon %1, rack %2</source>
        <translation>Pylon %1, Aufhängung %2</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Click for read weapons load data from quorix4.wld</source>
        <translation>Klicken, um die Waffenladedaten aus quorix4.wld zu lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clik if You want save changed data to quorix4.wld</source>
        <translation>Klicken, um die geänderten Daten in quorix4.wld zu speichern</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>If you change number of racks on pylon, click Update</source>
        <translation>Nach dem Ändern der Zahl der Aufhängungen an einem Pylon auf „Übernehmen“ klicken</translation>
    </message>
    <message>
        <source>Select quorix4.wld file</source>
        <translation>Datei quorix4.wld auswählen</translation>
    </message>
    <message>
        <source>Quorix 4.0 Weapons Load Data</source>
        <extracomment>The file dialog&apos;s name of the file type; its pattern *.WLD stays as it is.</extracomment>
        <translation>Quorix-4.0-Waffenladedaten</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Waffenliste</translation>
    </message>
    <message>
        <source>If You want add new weapon ccheck checkbox, for deleting weapon uncheck checkbox</source>
        <translation>Waffe ankreuzen, um sie hinzuzufügen; Kreuz entfernen, um sie zu löschen</translation>
    </message>
    <message>
        <source>Cannot paste the clipboard
Line %1, column %2: %3</source>
        <translation>Die Zwischenablage kann nicht eingefügt werden
Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>a second group; paste takes the load-out of one group</source>
        <translation>eine zweite Gruppe; „Einfügen“ nimmt die Beladung einer einzigen Gruppe</translation>
    </message>
    <message>
        <source>Error reading file quorix4.wld
Select quorix4.wld and click Read button</source>
        <translation>Fehler beim Lesen der Datei quorix4.wld
Wählen Sie quorix4.wld und klicken Sie auf „Lesen“</translation>
    </message>
    <message>
        <source>Nothing has been read from %1
Click Read before Save</source>
        <translation>Aus %1 wurde noch nichts gelesen
Klicken Sie vor dem Speichern auf „Lesen“</translation>
    </message>
    <message>
        <source>Error writing file %1</source>
        <translation>Fehler beim Schreiben der Datei %1</translation>
    </message>
    <message>
        <source>%1 is being saved by another program</source>
        <translation>%1 wird gerade von einem anderen Programm gespeichert</translation>
    </message>
    <message>
        <source>No backup could be made: %1</source>
        <translation>Es konnte keine Sicherungskopie angelegt werden: %1</translation>
    </message>
    <message>
        <source>The file may now hold part of the new load-out; its original is in %1</source>
        <translation>Die Datei kann jetzt einen Teil der neuen Beladung enthalten; ihr Original liegt in %1</translation>
    </message>
    <message>
        <source>You canot assign moer than 32 weapons pre pylon !</source>
        <translation>Einem Pylon können nicht mehr als 32 Waffen zugeordnet werden!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Pylon %1: 1 weapon</source>
        <translation>Pylon %1: 1 Waffe</translation>
    </message>
    <message numerus="yes">
        <source>Pylon %1: %n weapons</source>
        <translation>
            <numerusform>Pylon %1: %n Waffe</numerusform>
            <numerusform>Pylon %1: %n Waffen</numerusform>
        </translation>
    </message>
    <message>
        <source>Pylons %1 and %2: 1 weapon</source>
        <translation>Pylone %1 und %2: 1 Waffe</translation>
    </message>
    <message numerus="yes">
        <source>Pylons %1 and %2: %n weapons</source>
        <translation>
            <numerusform>Pylone %1 und %2: %n Waffe</numerusform>
            <numerusform>Pylone %1 und %2: %n Waffen</numerusform>
        </translation>
    </message>
    <message>
        <source>The original %1 cannot be read
%2</source>
        <translation>Das Original %1 kann nicht gelesen werden
%2</translation>
    </message>
    <message>
        <source>Cannot import %1
%2</source>
        <translation>%1 kann nicht importiert werden
%2</translation>
    </message>
    <message>
        <source>Import load-out…</source>
        <translation>Beladung importieren…</translation>
    </message>
    <message>
        <source>Export load-out…</source>
        <translation>Beladung exportieren…</translation>
    </message>
    <message>
        <source>Export load-out</source>
        <translation>Beladung exportieren</translation>
    </message>
    <message>
        <source>Load-outs</source>
        <translation>Beladungen</translation>
    </message>
    <message>
        <source>Error writing file %1
%2</source>
        <translation>Fehler beim Schreiben der Datei %1
%2</translation>
    </message>
    <message>
        <source>Import load-out</source>
        <translation>Beladung importieren</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Copy group</source>
        <translation>Gruppe kopieren</translation>
    </message>
    <message>
        <source>Paste group</source>
        <translation>Gruppe einfügen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Restore original…</source>
        <translation>Original wiederherstellen…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2
Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: %2
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a load data file: a load-out is never written over one</source>
        <translation>%1 ist eine Ladedatei: eine Beladung wird nie über eine solche geschrieben</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to nothing: choose the file itself or another name</source>
        <translation>%1 ist ein symbolischer Link ins Leere: wählen Sie die Datei selbst oder einen anderen Namen</translation>
    </message>
    <message>
        <source>%1 was replaced by another file during the export: nothing was written</source>
        <translation>%1 wurde während des Exports durch eine andere Datei ersetzt: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>%1: the text is in place, but may not survive a power cut
%2</source>
        <translation>%1: der Text ist an seinem Platz, übersteht aber womöglich keinen Stromausfall
%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a backup of a load data file (%n bytes): move it away and save again to make a new one</source>
        <translation>
            <numerusform>%1 ist keine Sicherungskopie einer Ladedatei (%n Byte): verschieben Sie sie und speichern Sie erneut, um eine neue anzulegen</numerusform>
            <numerusform>%1 ist keine Sicherungskopie einer Ladedatei (%n Bytes): verschieben Sie sie und speichern Sie erneut, um eine neue anzulegen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is read-only (mode %2): make it writable to save into it</source>
        <translation>%1 ist schreibgeschützt (Modus %2): machen Sie sie beschreibbar, um darin zu speichern</translation>
    </message>
    <message>
        <source>%1 has the read-only attribute (Properties, General): clear it to save into it</source>
        <translation>%1 hat das Attribut „Schreibgeschützt“ (Eigenschaften, Allgemein): entfernen Sie es, um darin zu speichern</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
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
        <translation>%1, ungespeicherte Änderungen</translation>
    </message>
</context>
<context>
    <name>ui::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannte Ausnahme</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>the file-size limit (%1 bytes) is below the size of its backup (%2 bytes)</source>
        <translation>die Dateigrößenbeschränkung (%1 Bytes) liegt unter der Größe ihrer Sicherungskopie (%2 Bytes)</translation>
    </message>
    <message>
        <source>the file-size limit (%1 bytes) is below the text (%2 bytes)</source>
        <translation>die Dateigrößenbeschränkung (%1 Bytes) liegt unter der Größe des Textes (%2 Bytes)</translation>
    </message>
    <message>
        <source>the file-size limit (%1 bytes) is below the end of the load-out (%2 bytes)</source>
        <translation>die Dateigrößenbeschränkung (%1 Bytes) liegt unter dem Ende der Beladung (%2 Bytes)</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n bytes and at least %1 are needed</source>
        <translation>
            <numerusform>die Datei enthält %n Byte, mindestens %1 sind nötig</numerusform>
            <numerusform>die Datei enthält %n Bytes, mindestens %1 sind nötig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a text file, not a load data file</source>
        <translation>%1 ist eine Textdatei, keine Ladedatei</translation>
    </message>
    <message>
        <source>another program has written the load-out since</source>
        <translation>ein anderes Programm hat die Beladung inzwischen geschrieben</translation>
    </message>
    <message>
        <source>nothing has been read</source>
        <translation>es wurde nichts gelesen</translation>
    </message>
    <message>
        <source>the file could not be used</source>
        <translation>die Datei konnte nicht verwendet werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 exists and is not a regular file</source>
        <translation>%1 existiert und ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file changed its size while it was copied</source>
        <translation>die Datei hat ihre Größe geändert, während sie kopiert wurde</translation>
    </message>
    <message>
        <source>another program changed the file&apos;s size during the save, from %1 to %2 bytes</source>
        <translation>ein anderes Programm hat die Größe der Datei während des Speicherns geändert, von %1 auf %2 Bytes</translation>
    </message>
    <message>
        <source>the file took only %1 of %2 bytes</source>
        <translation>die Datei hat nur %1 von %2 Bytes aufgenommen</translation>
    </message>
    <message>
        <source>the file ended before all blocks were read</source>
        <translation>die Datei endete, bevor alle Blöcke gelesen waren</translation>
    </message>
    <message>
        <source>too large for a load-out (more than 1 MiB)</source>
        <translation>zu groß für eine Beladung (mehr als 1 MiB)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>keine solche Datei oder kein solcher Ordner</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>der Vorgang ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler: der Datenträger oder seine Verbindung hat versagt</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>zu viele symbolische Verknüpfungen, oder eine Verknüpfung, wo keine sein darf</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>die Datei oder das Gerät ist belegt</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>die Datei wird als laufendes Programm verwendet</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>die Datei würde über ihre Größenbeschränkung hinauswachsen</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>der Name ist bereits vergeben</translation>
    </message>
    <message>
        <source>another program, maybe the simulator, has the file open and does not let others write it; close it and try again</source>
        <translation>ein anderes Programm, vielleicht der Simulator, hat die Datei geöffnet und lässt andere nicht hineinschreiben; schließen Sie es und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>another program has locked a part of the file; close it and try again</source>
        <translation>ein anderes Programm hat einen Teil der Datei gesperrt; schließen Sie es und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>access is denied; where only administrators may change the folder, as under Program Files, copy the file to a folder of yours, or run the program as administrator</source>
        <translation>Zugriff verweigert; wo nur Administratoren den Ordner ändern dürfen, etwa unter Programme, kopieren Sie die Datei in einen eigenen Ordner oder führen Sie das Programm als Administrator aus</translation>
    </message>
    <message>
        <source>the disk is write-protected; remove its write protection, or copy the file to another disk</source>
        <translation>der Datenträger ist schreibgeschützt; heben Sie den Schreibschutz auf oder kopieren Sie die Datei auf einen anderen Datenträger</translation>
    </message>
    <message>
        <source>the disk is full; make room on it and try again</source>
        <translation>der Datenträger ist voll; schaffen Sie Platz darauf und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>the network name is no longer available; connect the network drive again and try again</source>
        <translation>der Netzwerkname ist nicht mehr verfügbar; verbinden Sie das Netzlaufwerk neu und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 holds the new load-out, and the disk has it; its original is in %2. Only the file&apos;s close after the write failed: %3</source>
        <translation>%1 enthält die neue Beladung, und sie steht auf dem Datenträger; ihr Original liegt in %2. Nur das Schließen der Datei nach dem Schreiben schlug fehl: %3</translation>
    </message>
    <message>
        <source>%1 holds the new load-out, and the disk has it; its original is in %2. Only the look at the file&apos;s size after the write failed: %3</source>
        <translation>%1 enthält die neue Beladung, und sie steht auf dem Datenträger; ihr Original liegt in %2. Nur der Blick auf die Größe der Datei nach dem Schreiben schlug fehl: %3</translation>
    </message>
    <message>
        <source>the file&apos;s folder was moved or replaced during the save</source>
        <translation>der Ordner der Datei wurde während des Speicherns verschoben oder ersetzt</translation>
    </message>
</context>
<context>
    <name>LoadoutMistakes</name>
    <message>
        <source>expected a group number from %1 to %2 after &quot;%3&quot;</source>
        <translation>Gruppennummer von %1 bis %2 nach &quot;%3&quot; erwartet</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2 after &quot;%3&quot;</source>
        <translation>Platznummer von %1 bis %2 nach &quot;%3&quot; erwartet</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2 after &quot;%3&quot;</source>
        <translation>Zahl der Aufhängungen von %1 bis %2 nach &quot;%3&quot; erwartet</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2 after &quot;%3&quot;</source>
        <translation>ID von %1 bis %2 nach &quot;%3&quot; erwartet</translation>
    </message>
    <message>
        <source>expected a group number from %1 to %2, found &quot;%3&quot;</source>
        <translation>Gruppennummer von %1 bis %2 erwartet, &quot;%3&quot; gefunden</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2, found &quot;%3&quot;</source>
        <translation>Platznummer von %1 bis %2 erwartet, &quot;%3&quot; gefunden</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2, found &quot;%3&quot;</source>
        <translation>Zahl der Aufhängungen von %1 bis %2 erwartet, &quot;%3&quot; gefunden</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2, found &quot;%3&quot;</source>
        <translation>ID von %1 bis %2 erwartet, &quot;%3&quot; gefunden</translation>
    </message>
    <message>
        <source>expected a group number from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 7, &quot;3&quot;, 4.5</extracomment>
        <translation>Gruppennummer von %1 bis %2 erwartet, %3 gefunden</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 40, &quot;3&quot;, 4.5</extracomment>
        <translation>Platznummer von %1 bis %2 erwartet, %3 gefunden</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 256, &quot;3&quot;, 4.5</extracomment>
        <translation>Zahl der Aufhängungen von %1 bis %2 erwartet, %3 gefunden</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: -32769, &quot;3&quot;, 4.5</extracomment>
        <translation>ID von %1 bis %2 erwartet, %3 gefunden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <extracomment>a weapon&apos;s name, and the codes of all weapons of that name: &quot;MK-82&quot; (05)</extracomment>
        <translation>&quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;</source>
        <translation>keine Waffe heißt &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2?</source>
        <translation>keine Waffe heißt &quot;%1&quot;; meinten Sie %2?</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2 or %3?</source>
        <translation>keine Waffe heißt &quot;%1&quot;; meinten Sie %2 oder %3?</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2, %3 or %4?</source>
        <translation>keine Waffe heißt &quot;%1&quot;; meinten Sie %2, %3 oder %4?</translation>
    </message>
    <message>
        <source>the JSON text ends early</source>
        <translation>der JSON-Text endet zu früh</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; in the JSON text</source>
        <extracomment>%1 is the character where the JSON text goes wrong: } or ,</extracomment>
        <translation>unerwartetes &quot;%1&quot; im JSON-Text</translation>
    </message>
    <message>
        <source>no group is named; a load-out names each group with a line such as &quot;group 0&quot;</source>
        <translation>keine Gruppe ist genannt; eine Beladung nennt jede Gruppe mit einer Zeile wie &quot;group 0&quot;</translation>
    </message>
    <message>
        <source>unexpected control byte %1; a load-out is plain text</source>
        <extracomment>%1 is the byte, as <byte value="x7"/></extracomment>
        <translation>unerwartetes Steuerzeichen %1; eine Beladung ist reiner Text</translation>
    </message>
    <message>
        <source>unexpected %1, which is not text; a load-out is plain text in UTF-8, or in UTF-16 with a byte-order mark</source>
        <extracomment>%1 is the bytes, each written as a backslash, x and two hex digits</extracomment>
        <translation>unerwartet: %1, kein Text; eine Beladung ist reiner Text in UTF-8 oder in UTF-16 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>expected &quot;group&quot; or &quot;slot&quot;, found &quot;%1&quot;</source>
        <translation>&quot;group&quot; oder &quot;slot&quot; erwartet, &quot;%1&quot; gefunden</translation>
    </message>
    <message numerus="yes">
        <source>group %1 is pylons %2, not none</source>
        <extracomment>%1 is the group&apos;s number, %2 its pylons as its line gives them: 2 8, or 5; %n is how many pylons the group has, 1 or 2, and is not shown</extracomment>
        <translation>
            <numerusform>Gruppe %1 hat den Pylon %2, angegeben sind keine</numerusform>
            <numerusform>Gruppe %1 hat die Pylone %2, angegeben sind keine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group %1 is pylons %2, not %3</source>
        <extracomment>%1 is the group&apos;s number; %2 its pylons and %3 the pylons given, as the load-out writes them: 2 8, or [2, 8]; %n is how many pylons the group has, 1 or 2, and is not shown</extracomment>
        <translation>
            <numerusform>Gruppe %1 hat den Pylon %2, nicht %3</numerusform>
            <numerusform>Gruppe %1 hat die Pylone %2, nicht %3</numerusform>
        </translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; after the group number</source>
        <translation>unerwartetes &quot;%1&quot; nach der Gruppennummer</translation>
    </message>
    <message>
        <source>a slot is listed before any &quot;group&quot; line</source>
        <translation>ein Platz steht vor der ersten &quot;group&quot;-Zeile</translation>
    </message>
    <message>
        <source>expected &quot;racks&quot; after the slot number</source>
        <translation>&quot;racks&quot; nach der Platznummer erwartet</translation>
    </message>
    <message>
        <source>expected a weapon after the rack count: its code, &quot;id&quot; and a number, or its name</source>
        <translation>nach der Zahl der Aufhängungen eine Waffe erwartet: ihr Code, &quot;id&quot; und eine Zahl oder ihr Name</translation>
    </message>
    <message>
        <source>group %1 is named twice</source>
        <translation>Gruppe %1 ist zweimal genannt</translation>
    </message>
    <message>
        <source>slot %1 is listed twice in group %2</source>
        <translation>Platz %1 steht zweimal in Gruppe %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no weapon code; codes run from %2 to %3</source>
        <translation>&quot;%1&quot; ist kein Waffencode; die Codes reichen von %2 bis %3</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is the name of %n weapons (%2); give its code</source>
        <extracomment>%1 is the name; %n how many weapons bear it, %2 their codes: 48, B4</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; ist der Name von %n Waffe (%2); geben Sie den Code an</numerusform>
            <numerusform>&quot;%1&quot; ist der Name von %n Waffen (%2); geben Sie den Code an</numerusform>
        </translation>
    </message>
    <message>
        <source>weapon %1 is &quot;%2&quot;, not &quot;%3&quot;</source>
        <extracomment>%1 is the weapon&apos;s code, %2 its name, %3 the name given</extracomment>
        <translation>Waffe %1 ist &quot;%2&quot;, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>id %1 is no catalogue weapon, so it has no name</source>
        <translation>ID %1 ist keine Waffe des Katalogs und hat daher keinen Namen</translation>
    </message>
    <message>
        <source>key &quot;%1&quot; is given twice in one object</source>
        <translation>Schlüssel &quot;%1&quot; steht zweimal in einem Objekt</translation>
    </message>
    <message>
        <source>expected an object with &quot;format&quot;, &quot;version&quot; and &quot;groups&quot;</source>
        <translation>Objekt mit &quot;format&quot;, &quot;version&quot; und &quot;groups&quot; erwartet</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>der Schlüssel &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>expected the format &quot;%1&quot;, found %2</source>
        <extracomment>%1 is the format&apos;s name, quorix-loadout; %2 the value given, as JSON writes it</extracomment>
        <translation>Format &quot;%1&quot; erwartet, %2 gefunden</translation>
    </message>
    <message>
        <source>expected version %1, found %2</source>
        <extracomment>%2 is the value given, as JSON writes it</extracomment>
        <translation>Version %1 erwartet, %2 gefunden</translation>
    </message>
    <message>
        <source>expected an array of groups</source>
        <translation>Array von Gruppen erwartet</translation>
    </message>
    <message>
        <source>no group is named</source>
        <translation>keine Gruppe ist genannt</translation>
    </message>
    <message>
        <source>expected a group object</source>
        <translation>Gruppenobjekt erwartet</translation>
    </message>
    <message>
        <source>expected an array of slots</source>
        <translation>Array von Plätzen erwartet</translation>
    </message>
    <message>
        <source>expected a slot object</source>
        <translation>Platzobjekt erwartet</translation>
    </message>
    <message>
        <source>a slot needs &quot;id&quot;, &quot;code&quot; or &quot;weapon&quot;</source>
        <translation>ein Platz braucht &quot;id&quot;, &quot;code&quot; oder &quot;weapon&quot;</translation>
    </message>
    <message>
        <source>expected a weapon code such as &quot;04&quot;</source>
        <translation>Waffencode wie &quot;04&quot; erwartet</translation>
    </message>
    <message>
        <source>code %1 is id %2, not %3</source>
        <extracomment>%1 is the code as JSON writes it, &quot;04&quot;; %2 the id it stands for, %3 the id given</extracomment>
        <translation>Code %1 ist ID %2, nicht %3</translation>
    </message>
    <message>
        <source>expected a weapon name</source>
        <translation>Waffenname erwartet</translation>
    </message>
</context>
<context>
    <name>ui::FileDialog</name>
    <message>
        <source>Windows&apos; file dialog failed (%1): %2</source>
        <translation>Der Dateidialog von Windows ist fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <source>Windows&apos; file dialog cannot open the folder
%1
Choose the folder in the dialog; nothing is saved or opened anywhere else unless you choose it.</source>
        <translation>Der Dateidialog von Windows kann den Ordner
%1
nicht öffnen. Wählen Sie den Ordner im Dialog; nichts wird anderswo gespeichert oder geöffnet, außer Sie wählen es.</translation>
    </message>
</context>
</TS>
