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

Das ist alles.

Das Projekt Quorix Weapon Loader

E-Mail: maintainers@example.org
WWW: https://example.org/quorix-weapon-loader</translation>
    </message>
</context>
<context>
    <name>Questions</name>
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
        <translation>Was Speichern überschreiben würde (Ihre Beladung gegenüber der Datei jetzt):</translation>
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
        <translation>In die Datei wird erst beim Speichern geschrieben; Rückgängig nimmt es zurück.</translation>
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
    <name>TForm1</name>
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
        <translation>Nach dem Ändern der Zahl der Aufhängungen an einem Pylon auf Übernehmen klicken</translation>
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
        <translation>eine zweite Gruppe; Einfügen nimmt die Beladung einer einzigen Gruppe</translation>
    </message>
    <message>
        <source>Error reading file quorix4.wld
Select quorix4.wld and click Read button</source>
        <translation>Fehler beim Lesen der Datei quorix4.wld
Wählen Sie quorix4.wld und klicken Sie auf Lesen</translation>
    </message>
    <message>
        <source>Nothing has been read from %1
Click Read before Save</source>
        <translation>Aus %1 wurde noch nichts gelesen
Klicken Sie vor dem Speichern auf Lesen</translation>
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
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step&apos;s name, as &quot;Add weapon&quot;</extracomment>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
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
    <name>loadout::Document</name>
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
</context>
<context>
    <name>ui::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannte Ausnahme</translation>
    </message>
</context>
</TS>
