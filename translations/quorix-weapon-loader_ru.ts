<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ChangeSummary</name>
    <message>
        <source>pylon %1</source>
        <translation>пилон %1</translation>
    </message>
    <message>
        <source>pylons %1 and %2</source>
        <translation>пилоны %1 и %2</translation>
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
        <translation>группа %1 (%2)</translation>
    </message>
    <message>
        <source>removed %1, racks %2</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; %2 the racks it had</extracomment>
        <translation>удалено %1, держателей: %2</translation>
    </message>
    <message>
        <source>changed %1, racks %2 -&gt; %3</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; its racks went from %2 to %3</extracomment>
        <translation>изменено %1, держателей: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>added %1, racks %2</source>
        <extracomment>%1 is a weapon, as &quot;05 MK-82&quot;; %2 the racks it has</extracomment>
        <translation>добавлено %1, держателей: %2</translation>
    </message>
    <message>
        <source>changed empty slot %1, racks %2 -&gt; %3</source>
        <extracomment>slot %1 holds no weapon; its rack count went from %2 to %3</extracomment>
        <translation>изменена пустая позиция %1, держателей: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>the same weapons in another slot order</source>
        <translation>то же оружие в другом порядке позиций</translation>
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
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation>&amp;Сравнить с:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>the file read</source>
        <translation>прочитанным файлом</translation>
    </message>
    <message>
        <source>%1 (the original)</source>
        <translation>%1 (оригиналом)</translation>
    </message>
    <message>
        <source>Nothing has been read yet; the changes are shown once a file is read.</source>
        <translation>Пока ничего не прочитано; изменения будут показаны, когда будет прочитан файл.</translation>
    </message>
    <message>
        <source>No changes against %1</source>
        <translation>Нет изменений по сравнению с %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>only one file can be opened</source>
        <translation>можно открыть только один файл</translation>
    </message>
    <message>
        <source>Usage: quorix-weapon-loader [FILE]</source>
        <extracomment>FILE names the argument, as the help below does.</extracomment>
        <translation>Использование: quorix-weapon-loader [ФАЙЛ]</translation>
    </message>
    <message>
        <source>Edits the weapon load-outs in a Quorix 4.0 load data file (quorix4.wld).

  FILE       read this load data file at start, instead of choosing one
  --help     print this help and exit
  --version  print the version and exit
</source>
        <extracomment>Keep the options as they are, and the columns lined up.</extracomment>
        <translation>Изменяет варианты подвески вооружения в файле данных подвески Quorix 4.0 (quorix4.wld).

  ФАЙЛ       прочитать этот файл данных подвески при запуске, а не выбирать его
  --help     показать эту справку и выйти
  --version  показать версию и выйти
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
        <translation>QUORIX 4.0 Загрузчик вооружения v1.0

Краткое введение

В окне открытия файла выберите файл 
quorix4.wld. Нажмите «Открыть», а затем 
«Прочитать». Слева находится список 
оружия. Если отметить флажок, это оружие 
будет добавлено на выбранный пилон. Чтобы 
выбрать пилон, щёлкните его номер под 
пилонами. Изменив число держателей на 
пилоне, нажмите «Применить». «Применить» 
меняет только данные в памяти. Чтобы 
сохранить всё в quorix4.wld, нажмите 
«Сохранить».

Что сделала каждая команда, показывает 
сообщение над баннером внизу окна. Чтобы 
перечитать последние сообщения, наведите 
указатель мыши на баннер.

Вот и всё.

Проект Quorix Weapon Loader

Эл. почта: maintainers@example.org
WWW: https://example.org/quorix-weapon-loader</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>%1 added to %2: 1 rack</source>
        <translation>%1 добавлено (%2): 1 держатель</translation>
    </message>
    <message numerus="yes">
        <source>%1 added to %2: %n racks</source>
        <translation>
            <numerusform>%1 добавлено (%2): %n держатель</numerusform>
            <numerusform>%1 добавлено (%2): %n держателя</numerusform>
            <numerusform>%1 добавлено (%2): %n держателей</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 снято (%2)</translation>
    </message>
    <message>
        <source>%1 is read-only: the load-out can be changed here, but Save cannot write it</source>
        <translation>%1 доступен только для чтения: подвеску можно изменить здесь, но «Сохранить» не сможет её записать</translation>
    </message>
    <message>
        <source>Undone: %1, %2 on %3</source>
        <translation>Отменено: «%1», %2 (%3)</translation>
    </message>
    <message>
        <source>Undone: %1, %2</source>
        <translation>Отменено: «%1», %2</translation>
    </message>
    <message>
        <source>Redone: %1, %2 on %3</source>
        <translation>Повторено: «%1», %2 (%3)</translation>
    </message>
    <message>
        <source>Redone: %1, %2</source>
        <translation>Повторено: «%1», %2</translation>
    </message>
    <message>
        <source>pylon %1</source>
        <extracomment>Part of a notice: &quot;MK-82 on pylon 5: 1 rack&quot;</extracomment>
        <translation>пилон %1</translation>
    </message>
    <message>
        <source>pylons %1 and %2</source>
        <extracomment>Part of a notice: &quot;MK-82 on pylons 3 and 7: 2 racks&quot;</extracomment>
        <translation>пилоны %1 и %2</translation>
    </message>
    <message>
        <source>Read %1: no group holds weapons</source>
        <translation>Прочитан файл %1: ни в одной группе нет оружия</translation>
    </message>
    <message>
        <source>Read %1: 1 group holds weapons</source>
        <translation>Прочитан файл %1: оружие есть в 1 группе</translation>
    </message>
    <message numerus="yes">
        <source>Read %1: %n groups hold weapons</source>
        <translation>
            <numerusform>Прочитан файл %1: оружие есть в %n группе</numerusform>
            <numerusform>Прочитан файл %1: оружие есть в %n группах</numerusform>
            <numerusform>Прочитан файл %1: оружие есть в %n группах</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Файл %1 сохранён</translation>
    </message>
    <message>
        <source>Saved %1; the original is in %2</source>
        <translation>Файл %1 сохранён; оригинал находится в %2</translation>
    </message>
    <message>
        <source>Update changed nothing: %1 on %2 has 1 rack already</source>
        <translation>«Применить» ничего не изменило: у %1 (%2) уже 1 держатель</translation>
    </message>
    <message numerus="yes">
        <source>Update changed nothing: %1 on %2 has %n racks already</source>
        <translation>
            <numerusform>«Применить» ничего не изменило: у %1 (%2) уже %n держатель</numerusform>
            <numerusform>«Применить» ничего не изменило: у %1 (%2) уже %n держателя</numerusform>
            <numerusform>«Применить» ничего не изменило: у %1 (%2) уже %n держателей</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2: 1 rack</source>
        <translation>%1 (%2): 1 держатель</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2: %n racks</source>
        <translation>
            <numerusform>%1 (%2): %n держатель</numerusform>
            <numerusform>%1 (%2): %n держателя</numerusform>
            <numerusform>%1 (%2): %n держателей</numerusform>
        </translation>
    </message>
    <message>
        <source>Update changed nothing: %1 is not loaded on %2</source>
        <translation>«Применить» ничего не изменило: %1 нет в подвеске (%2)</translation>
    </message>
    <message>
        <source>Update changed nothing: no weapon is selected</source>
        <translation>«Применить» ничего не изменило: оружие не выбрано</translation>
    </message>
    <message>
        <source>Import changed nothing: the load-out in %1 is the one loaded</source>
        <translation>Импорт ничего не изменил: подвеска из %1 уже загружена</translation>
    </message>
    <message>
        <source>Imported %1: 1 group replaced</source>
        <translation>Импортирован файл %1: заменена 1 группа</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: %n groups replaced</source>
        <translation>
            <numerusform>Импортирован файл %1: заменена %n группа</numerusform>
            <numerusform>Импортирован файл %1: заменены %n группы</numerusform>
            <numerusform>Импортирован файл %1: заменено %n групп</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported the load-out to %1</source>
        <translation>Подвеска экспортирована в %1</translation>
    </message>
    <message>
        <source>Exported the load-out to %1 in %2</source>
        <extracomment>%2 is the whole folder the file was written in</extracomment>
        <translation>Подвеска экспортирована в %1 в папке %2</translation>
    </message>
    <message>
        <source>Restored the original from %1</source>
        <translation>Оригинал восстановлен из %1</translation>
    </message>
    <message>
        <source>Copied the load-out of %1</source>
        <translation>Скопирована подвеска: %1</translation>
    </message>
    <message>
        <source>Paste changed nothing: the same load-out is on %1</source>
        <translation>Вставка ничего не изменила: та же подвеска уже есть (%1)</translation>
    </message>
    <message>
        <source>Pasted the load-out into %1</source>
        <translation>Вставлена подвеска: %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>line %1: id %2</source>
        <translation>строка %1: ID %2</translation>
    </message>
    <message>
        <source>The load-out on the clipboard holds ids that no weapon has:</source>
        <translation>Подвеска в буфере обмена содержит ID, которых нет ни у одного оружия:</translation>
    </message>
    <message>
        <source>The load-out in %1 holds ids that no weapon has:</source>
        <translation>Подвеска в %1 содержит ID, которых нет ни у одного оружия:</translation>
    </message>
    <message>
        <source>The list cannot show such a slot. Take these ids into the group?</source>
        <translation>Список не может показать такую позицию. Взять эти ID в группу?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Quorix 4.0 - Weapon Loader</source>
        <translation>Quorix 4.0 - Загрузчик вооружения</translation>
    </message>
    <message>
        <source>The file holds this load-out, but the last save may not have reached the disk</source>
        <translation>Файл содержит эту подвеску, но последнее сохранение могло не дойти до диска</translation>
    </message>
    <message>
        <source>Changes in 1 group: %1</source>
        <translation>Изменения в 1 группе: %1</translation>
    </message>
    <message numerus="yes">
        <source>Changes in %n groups: %1</source>
        <translation>
            <numerusform>Изменения в %n группе: %1</numerusform>
            <numerusform>Изменения в %n группах: %1</numerusform>
            <numerusform>Изменения в %n группах: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Save them to %1 before reading?</source>
        <translation>Сохранить их в %1 перед чтением?</translation>
    </message>
    <message>
        <source>Save them to %1?</source>
        <translation>Сохранить их в %1?</translation>
    </message>
    <message>
        <source>The load-out has changes that are not saved.</source>
        <translation>В подвеске есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was read.
Overwrite its load-out with yours?</source>
        <translation>Файл %1 был изменён другой программой после чтения.
Записать вашу подвеску поверх его подвески?</translation>
    </message>
    <message>
        <source>What the other program changed (the file now against what was read):</source>
        <translation>Что изменила другая программа (файл сейчас по сравнению с прочитанным):</translation>
    </message>
    <message>
        <source>Nothing.</source>
        <translation>Ничего.</translation>
    </message>
    <message>
        <source>What Save would write over (your load-out against the file now):</source>
        <translation>Что сохранение запишет поверх (ваша подвеска по сравнению с файлом сейчас):</translation>
    </message>
    <message>
        <source>Nothing: the file holds your load-out already.</source>
        <translation>Ничего: в файле уже ваша подвеска.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>1 group will change: %1</source>
        <translation>Изменится 1 группа: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n groups will change: %1</source>
        <translation>
            <numerusform>Изменится %n группа: %1</numerusform>
            <numerusform>Изменятся %n группы: %1</numerusform>
            <numerusform>Изменятся %n групп: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore the original load-out from %1?</source>
        <translation>Восстановить исходную подвеску из %1?</translation>
    </message>
    <message>
        <source>Nothing is written to the file until you save; Undo takes it back.</source>
        <translation>До сохранения в файл ничего не записывается; «Отменить» вернёт всё как было.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>The load-out is the original in %1 already.</source>
        <translation>Подвеска уже совпадает с оригиналом в %1.</translation>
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
        <translation>Добавление оружия</translation>
    </message>
    <message>
        <source>Remove weapon</source>
        <translation>Удаление оружия</translation>
    </message>
    <message>
        <source>Update racks</source>
        <translation>Изменение держателей</translation>
    </message>
    <message>
        <source>Replace group</source>
        <translation>Замена группы</translation>
    </message>
    <message>
        <source>Import load-out</source>
        <translation>Импорт подвески</translation>
    </message>
    <message>
        <source>Restore original</source>
        <translation>Восстановление оригинала</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>the command alone, with nothing to undo</extracomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step&apos;s name, as &quot;Add weapon&quot;</extracomment>
        <translation>Отменить «%1»</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>the command alone, with nothing to redo</extracomment>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step&apos;s name, as &quot;Add weapon&quot;</extracomment>
        <translation>Повторить «%1»</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quorix 4.0 - Weapon Loader (read-only)[*]</source>
        <translation>Quorix 4.0 - Загрузчик вооружения (только чтение)[*]</translation>
    </message>
    <message>
        <source>Nothing has been read from %1
The load-out shown was read from %2: to save it there, choose that file again with Open… (Ctrl+O), then click Save</source>
        <translation>Из %1 ещё ничего не прочитано
Показанная подвеска прочитана из %2: чтобы сохранить её туда, снова выберите этот файл командой «Открыть…» (Ctrl+O) и нажмите «Сохранить»</translation>
    </message>
    <message>
        <source>Latest notices:</source>
        <translation>Последние сообщения:</translation>
    </message>
    <message>
        <source>Cannot paste the clipboard
It holds no text: copy a group&apos;s load-out first (Ctrl+C)</source>
        <translation>Не удалось вставить из буфера обмена
В нём нет текста: сначала скопируйте подвеску группы (Ctrl+C)</translation>
    </message>
    <message>
        <source>Quorix 4.0 - Weapon Loader[*]</source>
        <extracomment>The main window&apos;s title; [*] is where the unsaved-changes marker * appears.</extracomment>
        <translation>Quorix 4.0 - Загрузчик вооружения[*]</translation>
    </message>
    <message>
        <source>Aircraft, front view</source>
        <translation>Самолёт, вид спереди</translation>
    </message>
    <message>
        <source>Selected weapon</source>
        <translation>Выбранное оружие</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Баннер</translation>
    </message>
    <message>
        <source>Pylon %1</source>
        <translation>Пилон %1</translation>
    </message>
    <message>
        <source>Click for activate pylons</source>
        <translation>Щёлкните, чтобы активировать пилоны</translation>
    </message>
    <message>
        <source>Pylon %1, rack %2</source>
        <translation>Пилон %1, держатель %2</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Click for read weapons load data from quorix4.wld</source>
        <translation>Щёлкните, чтобы прочитать данные подвески вооружения из quorix4.wld</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Clik if You want save changed data to quorix4.wld</source>
        <translation>Щёлкните, чтобы сохранить изменённые данные в quorix4.wld</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>If you change number of racks on pylon, click Update</source>
        <translation>Изменив число держателей на пилоне, нажмите «Применить»</translation>
    </message>
    <message>
        <source>Select quorix4.wld file</source>
        <translation>Выберите файл quorix4.wld</translation>
    </message>
    <message>
        <source>Quorix 4.0 Weapons Load Data</source>
        <extracomment>The file dialog&apos;s name of the file type; its pattern *.WLD stays as it is.</extracomment>
        <translation>Данные подвески вооружения Quorix 4.0</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>If You want add new weapon ccheck checkbox, for deleting weapon uncheck checkbox</source>
        <translation>Отметьте оружие, чтобы добавить его; снимите отметку, чтобы удалить</translation>
    </message>
    <message>
        <source>The original %1 cannot be read
%2</source>
        <translation>Не удаётся прочитать оригинал %1
%2</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>Cannot paste the clipboard
Line %1, column %2: %3</source>
        <translation>Не удаётся вставить из буфера обмена
Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>a second group; paste takes the load-out of one group</source>
        <translation>вторая группа; вставка принимает подвеску только одной группы</translation>
    </message>
    <message>
        <source>Error reading file quorix4.wld
Select quorix4.wld and click Read button</source>
        <translation>Ошибка чтения файла quorix4.wld
Выберите quorix4.wld и нажмите «Прочитать»</translation>
    </message>
    <message>
        <source>Nothing has been read from %1
Click Read before Save</source>
        <translation>Из %1 ещё ничего не прочитано
Нажмите «Прочитать» перед «Сохранить»</translation>
    </message>
    <message>
        <source>Cannot import %1
%2</source>
        <translation>Не удаётся импортировать %1
%2</translation>
    </message>
    <message>
        <source>Import load-out…</source>
        <translation>Импорт подвески…</translation>
    </message>
    <message>
        <source>Export load-out…</source>
        <translation>Экспорт подвески…</translation>
    </message>
    <message>
        <source>Export load-out</source>
        <translation>Экспорт подвески</translation>
    </message>
    <message>
        <source>Load-outs</source>
        <translation>Подвески</translation>
    </message>
    <message>
        <source>Error writing file %1
%2</source>
        <translation>Ошибка записи файла %1
%2</translation>
    </message>
    <message>
        <source>Import load-out</source>
        <translation>Импорт подвески</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Copy group</source>
        <translation>Копировать группу</translation>
    </message>
    <message>
        <source>Paste group</source>
        <translation>Вставить группу</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Restore original…</source>
        <translation>Восстановить оригинал…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Error writing file %1</source>
        <translation>Ошибка записи файла %1</translation>
    </message>
    <message>
        <source>%1 is being saved by another program</source>
        <translation>Файл %1 сейчас сохраняет другая программа</translation>
    </message>
    <message>
        <source>No backup could be made: %1</source>
        <translation>Не удалось создать резервную копию: %1</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2
Nothing was written.</source>
        <translation>Не удаётся сохранить %1: %2
Ничего не записано.</translation>
    </message>
    <message>
        <source>The file may now hold part of the new load-out; its original is in %1</source>
        <translation>Файл может теперь содержать часть новой подвески; его оригинал находится в %1</translation>
    </message>
    <message>
        <source>You canot assign moer than 32 weapons pre pylon !</source>
        <translation>Нельзя назначить одному пилону больше 32 видов оружия!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Pylon %1: 1 weapon</source>
        <translation>Пилон %1: 1 вид оружия</translation>
    </message>
    <message numerus="yes">
        <source>Pylon %1: %n weapons</source>
        <translation>
            <numerusform>Пилон %1: %n вид оружия</numerusform>
            <numerusform>Пилон %1: %n вида оружия</numerusform>
            <numerusform>Пилон %1: %n видов оружия</numerusform>
        </translation>
    </message>
    <message>
        <source>Pylons %1 and %2: 1 weapon</source>
        <translation>Пилоны %1 и %2: 1 вид оружия</translation>
    </message>
    <message numerus="yes">
        <source>Pylons %1 and %2: %n weapons</source>
        <translation>
            <numerusform>Пилоны %1 и %2: %n вид оружия</numerusform>
            <numerusform>Пилоны %1 и %2: %n вида оружия</numerusform>
            <numerusform>Пилоны %1 и %2: %n видов оружия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a backup of a load data file (%n bytes): move it away and save again to make a new one</source>
        <translation>
            <numerusform>Файл %1 не является резервной копией файла данных подвески (%n байт): переместите его и сохраните снова, чтобы создать новую</numerusform>
            <numerusform>Файл %1 не является резервной копией файла данных подвески (%n байта): переместите его и сохраните снова, чтобы создать новую</numerusform>
            <numerusform>Файл %1 не является резервной копией файла данных подвески (%n байт): переместите его и сохраните снова, чтобы создать новую</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is read-only (mode %2): make it writable to save into it</source>
        <translation>Файл %1 доступен только для чтения (режим %2): разрешите запись в него, чтобы сохранить</translation>
    </message>
    <message>
        <source>%1 is a load data file: a load-out is never written over one</source>
        <translation>Файл %1 — файл данных подвески: подвеска никогда не записывается поверх него</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to nothing: choose the file itself or another name</source>
        <translation>Файл %1 — символическая ссылка в никуда: выберите сам файл или другое имя</translation>
    </message>
    <message>
        <source>%1 was replaced by another file during the export: nothing was written</source>
        <translation>Файл %1 был заменён другим файлом во время экспорта: ничего не записано</translation>
    </message>
    <message>
        <source>%1: the text is in place, but may not survive a power cut
%2</source>
        <translation>%1: текст на месте, но может не пережить отключение питания
%2</translation>
    </message>
    <message>
        <source>%1 has the read-only attribute (Properties, General): clear it to save into it</source>
        <translation>у %1 установлен атрибут «Только чтение» (Свойства, Общие): снимите его, чтобы сохранять в файл</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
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
        <translation>%1, несохранённые изменения</translation>
    </message>
</context>
<context>
    <name>ui::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Неизвестное исключение</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>the file-size limit (%1 bytes) is below the size of its backup (%2 bytes)</source>
        <translation>ограничение размера файлов (%1 байт) меньше размера его резервной копии (%2 байт)</translation>
    </message>
    <message>
        <source>the file-size limit (%1 bytes) is below the text (%2 bytes)</source>
        <translation>ограничение размера файлов (%1 байт) меньше размера текста (%2 байт)</translation>
    </message>
    <message>
        <source>the file-size limit (%1 bytes) is below the end of the load-out (%2 bytes)</source>
        <translation>ограничение размера файлов (%1 байт) меньше конца подвески (%2 байт)</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n bytes and at least %1 are needed</source>
        <translation>
            <numerusform>файл содержит %n байт, а нужно не менее %1</numerusform>
            <numerusform>файл содержит %n байта, а нужно не менее %1</numerusform>
            <numerusform>файл содержит %n байт, а нужно не менее %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a text file, not a load data file</source>
        <translation>%1 — текстовый файл, а не файл данных подвески</translation>
    </message>
    <message>
        <source>another program has written the load-out since</source>
        <translation>другая программа с тех пор записала подвеску</translation>
    </message>
    <message>
        <source>nothing has been read</source>
        <translation>ничего не было прочитано</translation>
    </message>
    <message>
        <source>the file could not be used</source>
        <translation>файл не удалось использовать</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>%1 exists and is not a regular file</source>
        <translation>%1 существует и не является обычным файлом</translation>
    </message>
    <message>
        <source>the file changed its size while it was copied</source>
        <translation>размер файла изменился во время копирования</translation>
    </message>
    <message>
        <source>another program changed the file&apos;s size during the save, from %1 to %2 bytes</source>
        <translation>другая программа изменила размер файла во время сохранения: с %1 до %2 байт</translation>
    </message>
    <message>
        <source>the file took only %1 of %2 bytes</source>
        <translation>в файл записано только %1 из %2 байт</translation>
    </message>
    <message>
        <source>the file ended before all blocks were read</source>
        <translation>файл закончился раньше, чем были прочитаны все блоки</translation>
    </message>
    <message>
        <source>too large for a load-out (more than 1 MiB)</source>
        <translation>слишком велик для подвески (больше 1 МиБ)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>операция не разрешена</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ошибка ввода-вывода: сбой диска или его подключения</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>слишком много символических ссылок или ссылка там, где её быть не должно</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>файл или устройство занято</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>файл используется как запущенная программа</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>файл превысил бы ограничение размера</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>имя слишком длинное</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>это имя уже занято</translation>
    </message>
    <message>
        <source>another program, maybe the simulator, has the file open and does not let others write it; close it and try again</source>
        <translation>другая программа, возможно симулятор, открыла файл и не даёт другим записывать в него; закройте её и попробуйте снова</translation>
    </message>
    <message>
        <source>another program has locked a part of the file; close it and try again</source>
        <translation>другая программа заблокировала часть файла; закройте её и попробуйте снова</translation>
    </message>
    <message>
        <source>access is denied; where only administrators may change the folder, as under Program Files, copy the file to a folder of yours, or run the program as administrator</source>
        <translation>доступ запрещён; если изменять папку могут только администраторы, как в Program Files, скопируйте файл в свою папку или запустите программу от имени администратора</translation>
    </message>
    <message>
        <source>the disk is write-protected; remove its write protection, or copy the file to another disk</source>
        <translation>диск защищён от записи; снимите защиту или скопируйте файл на другой диск</translation>
    </message>
    <message>
        <source>the disk is full; make room on it and try again</source>
        <translation>диск заполнен; освободите на нём место и попробуйте снова</translation>
    </message>
    <message>
        <source>the network name is no longer available; connect the network drive again and try again</source>
        <translation>сетевое имя больше недоступно; подключите сетевой диск заново и попробуйте снова</translation>
    </message>
    <message>
        <source>%1 holds the new load-out, and the disk has it; its original is in %2. Only the file&apos;s close after the write failed: %3</source>
        <translation>%1 содержит новую подвеску, и она записана на диск; его оригинал находится в %2. Не удалось только закрыть файл после записи: %3</translation>
    </message>
    <message>
        <source>%1 holds the new load-out, and the disk has it; its original is in %2. Only the look at the file&apos;s size after the write failed: %3</source>
        <translation>%1 содержит новую подвеску, и она записана на диск; его оригинал находится в %2. Не удалась только проверка размера файла после записи: %3</translation>
    </message>
    <message>
        <source>the file&apos;s folder was moved or replaced during the save</source>
        <translation>папка файла была перемещена или заменена во время сохранения</translation>
    </message>
</context>
<context>
    <name>LoadoutMistakes</name>
    <message>
        <source>expected a group number from %1 to %2 after &quot;%3&quot;</source>
        <translation>ожидался номер группы от %1 до %2 после «%3»</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2 after &quot;%3&quot;</source>
        <translation>ожидался номер позиции от %1 до %2 после «%3»</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2 after &quot;%3&quot;</source>
        <translation>ожидалось число держателей от %1 до %2 после «%3»</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2 after &quot;%3&quot;</source>
        <translation>ожидался ID от %1 до %2 после «%3»</translation>
    </message>
    <message>
        <source>expected a group number from %1 to %2, found &quot;%3&quot;</source>
        <translation>ожидался номер группы от %1 до %2, найдено «%3»</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2, found &quot;%3&quot;</source>
        <translation>ожидался номер позиции от %1 до %2, найдено «%3»</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2, found &quot;%3&quot;</source>
        <translation>ожидалось число держателей от %1 до %2, найдено «%3»</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2, found &quot;%3&quot;</source>
        <translation>ожидался ID от %1 до %2, найдено «%3»</translation>
    </message>
    <message>
        <source>expected a group number from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 7, &quot;3&quot;, 4.5</extracomment>
        <translation>ожидался номер группы от %1 до %2, найдено %3</translation>
    </message>
    <message>
        <source>expected a slot number from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 40, &quot;3&quot;, 4.5</extracomment>
        <translation>ожидался номер позиции от %1 до %2, найдено %3</translation>
    </message>
    <message>
        <source>expected a rack count from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: 256, &quot;3&quot;, 4.5</extracomment>
        <translation>ожидалось число держателей от %1 до %2, найдено %3</translation>
    </message>
    <message>
        <source>expected an id from %1 to %2, found %3</source>
        <extracomment>%3 is a JSON value as the load-out gives it: -32769, &quot;3&quot;, 4.5</extracomment>
        <translation>ожидался ID от %1 до %2, найдено %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <extracomment>a weapon&apos;s name, and the codes of all weapons of that name: &quot;MK-82&quot; (05)</extracomment>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;</source>
        <translation>нет оружия с названием «%1»</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2?</source>
        <translation>нет оружия с названием «%1»; возможно, имелось в виду %2?</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2 or %3?</source>
        <translation>нет оружия с названием «%1»; возможно, имелось в виду %2 или %3?</translation>
    </message>
    <message>
        <source>no weapon is called &quot;%1&quot;; did you mean %2, %3 or %4?</source>
        <translation>нет оружия с названием «%1»; возможно, имелось в виду %2, %3 или %4?</translation>
    </message>
    <message>
        <source>the JSON text ends early</source>
        <translation>текст JSON обрывается раньше времени</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; in the JSON text</source>
        <extracomment>%1 is the character where the JSON text goes wrong: } or ,</extracomment>
        <translation>неожиданное «%1» в тексте JSON</translation>
    </message>
    <message>
        <source>no group is named; a load-out names each group with a line such as &quot;group 0&quot;</source>
        <translation>не названа ни одна группа; подвеска называет каждую группу строкой вида «group 0»</translation>
    </message>
    <message>
        <source>unexpected control byte %1; a load-out is plain text</source>
        <extracomment>%1 is the byte, as <byte value="x7"/></extracomment>
        <translation>неожиданный управляющий байт %1; подвеска — это простой текст</translation>
    </message>
    <message>
        <source>unexpected %1, which is not text; a load-out is plain text in UTF-8, or in UTF-16 with a byte-order mark</source>
        <extracomment>%1 is the bytes, each written as a backslash, x and two hex digits</extracomment>
        <translation>неожиданно: %1 — это не текст; подвеска — это простой текст в UTF-8 или в UTF-16 с меткой порядка байтов</translation>
    </message>
    <message>
        <source>expected &quot;group&quot; or &quot;slot&quot;, found &quot;%1&quot;</source>
        <translation>ожидалось «group» или «slot», найдено «%1»</translation>
    </message>
    <message numerus="yes">
        <source>group %1 is pylons %2, not none</source>
        <extracomment>%1 is the group&apos;s number, %2 its pylons as its line gives them: 2 8, or 5; %n is how many pylons the group has, 1 or 2, and is not shown</extracomment>
        <translation>
            <numerusform>группа %1 — это пилон %2, а пилоны не указаны</numerusform>
            <numerusform>группа %1 — это пилоны %2, а пилоны не указаны</numerusform>
            <numerusform>группа %1 — это пилоны %2, а пилоны не указаны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group %1 is pylons %2, not %3</source>
        <extracomment>%1 is the group&apos;s number; %2 its pylons and %3 the pylons given, as the load-out writes them: 2 8, or [2, 8]; %n is how many pylons the group has, 1 or 2, and is not shown</extracomment>
        <translation>
            <numerusform>группа %1 — это пилон %2, а не %3</numerusform>
            <numerusform>группа %1 — это пилоны %2, а не %3</numerusform>
            <numerusform>группа %1 — это пилоны %2, а не %3</numerusform>
        </translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; after the group number</source>
        <translation>неожиданное «%1» после номера группы</translation>
    </message>
    <message>
        <source>a slot is listed before any &quot;group&quot; line</source>
        <translation>позиция указана раньше первой строки «group»</translation>
    </message>
    <message>
        <source>expected &quot;racks&quot; after the slot number</source>
        <translation>ожидалось «racks» после номера позиции</translation>
    </message>
    <message>
        <source>expected a weapon after the rack count: its code, &quot;id&quot; and a number, or its name</source>
        <translation>после числа держателей ожидалось оружие: его код, «id» и число или его название</translation>
    </message>
    <message>
        <source>group %1 is named twice</source>
        <translation>группа %1 названа дважды</translation>
    </message>
    <message>
        <source>slot %1 is listed twice in group %2</source>
        <translation>позиция %1 указана дважды в группе %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no weapon code; codes run from %2 to %3</source>
        <translation>«%1» — не код оружия; коды идут от %2 до %3</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is the name of %n weapons (%2); give its code</source>
        <extracomment>%1 is the name; %n how many weapons bear it, %2 their codes: 48, B4</extracomment>
        <translation>
            <numerusform>«%1» — название %n вида оружия (%2); укажите код</numerusform>
            <numerusform>«%1» — название %n видов оружия (%2); укажите код</numerusform>
            <numerusform>«%1» — название %n видов оружия (%2); укажите код</numerusform>
        </translation>
    </message>
    <message>
        <source>weapon %1 is &quot;%2&quot;, not &quot;%3&quot;</source>
        <extracomment>%1 is the weapon&apos;s code, %2 its name, %3 the name given</extracomment>
        <translation>оружие %1 — это «%2», а не «%3»</translation>
    </message>
    <message>
        <source>id %1 is no catalogue weapon, so it has no name</source>
        <translation>ID %1 не относится к оружию каталога, поэтому у него нет названия</translation>
    </message>
    <message>
        <source>key &quot;%1&quot; is given twice in one object</source>
        <translation>ключ «%1» указан дважды в одном объекте</translation>
    </message>
    <message>
        <source>expected an object with &quot;format&quot;, &quot;version&quot; and &quot;groups&quot;</source>
        <translation>ожидался объект с «format», «version» и «groups»</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>неизвестный ключ «%1»</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>отсутствует ключ «%1»</translation>
    </message>
    <message>
        <source>expected the format &quot;%1&quot;, found %2</source>
        <extracomment>%1 is the format&apos;s name, quorix-loadout; %2 the value given, as JSON writes it</extracomment>
        <translation>ожидался формат «%1», найдено %2</translation>
    </message>
    <message>
        <source>expected version %1, found %2</source>
        <extracomment>%2 is the value given, as JSON writes it</extracomment>
        <translation>ожидалась версия %1, найдено %2</translation>
    </message>
    <message>
        <source>expected an array of groups</source>
        <translation>ожидался массив групп</translation>
    </message>
    <message>
        <source>no group is named</source>
        <translation>не названа ни одна группа</translation>
    </message>
    <message>
        <source>expected a group object</source>
        <translation>ожидался объект группы</translation>
    </message>
    <message>
        <source>expected an array of slots</source>
        <translation>ожидался массив позиций</translation>
    </message>
    <message>
        <source>expected a slot object</source>
        <translation>ожидался объект позиции</translation>
    </message>
    <message>
        <source>a slot needs &quot;id&quot;, &quot;code&quot; or &quot;weapon&quot;</source>
        <translation>для позиции нужен «id», «code» или «weapon»</translation>
    </message>
    <message>
        <source>expected a weapon code such as &quot;04&quot;</source>
        <translation>ожидался код оружия, например «04»</translation>
    </message>
    <message>
        <source>code %1 is id %2, not %3</source>
        <extracomment>%1 is the code as JSON writes it, &quot;04&quot;; %2 the id it stands for, %3 the id given</extracomment>
        <translation>код %1 — это ID %2, а не %3</translation>
    </message>
    <message>
        <source>expected a weapon name</source>
        <translation>ожидалось название оружия</translation>
    </message>
</context>
<context>
    <name>ui::FileDialog</name>
    <message>
        <source>Windows&apos; file dialog failed (%1): %2</source>
        <translation>Диалог файлов Windows не сработал (%1): %2</translation>
    </message>
    <message>
        <source>Windows&apos; file dialog cannot open the folder
%1
Choose the folder in the dialog; nothing is saved or opened anywhere else unless you choose it.</source>
        <translation>Диалог файлов Windows не может открыть папку
%1
Выберите папку в диалоге; ничего не будет сохранено или открыто в другом месте, если вы сами его не выберете.</translation>
    </message>
</context>
</TS>
