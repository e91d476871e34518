<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr_TR">
<context>
    <name>BorderPropertyPage</name>
    <message>
        <source>Sınır</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Etkinleştir</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Biçim</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Kalınlık</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Birleşim Biçimi</source>
        <translation>Join style</translation>
    </message>
    <message>
        <source>Kalem Biçimi</source>
        <translation>Pen style</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>FillPropertyPage</name>
    <message>
        <source>Dolgu</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Doldur</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Biçim</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Tek Renk</source>
        <translation>Solid colour</translation>
    </message>
    <message>
        <source>Doğrusal Gradyan</source>
        <translation>Linear gradient</translation>
    </message>
    <message>
        <source>Dairesel Gradyan</source>
        <translation>Radial gradient</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kaldır</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>Yayılma</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Konum</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Merkez X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>Merkez Y</source>
        <translation>Centre Y</translation>
    </message>
    <message>
        <source>Odak X</source>
        <translation>Focus X</translation>
    </message>
    <message>
        <source>Odak Y</source>
        <translation>Focus Y</translation>
    </message>
    <message>
        <source>Yarı Çap</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>FirmwareImageCheck</name>
    <message>
        <source>güncelleme imajı değil, imaj başlığı yok</source>
        <translation>not an update image: the image has no header</translation>
    </message>
    <message>
        <source>boyu %1 bayt, başlığına göre %2 bayt olmalı</source>
        <translation>%1 bytes long, its header says %2 bytes</translation>
    </message>
    <message>
        <source>imaj bozuk, sağlaması tutmuyor</source>
        <translation>the image is damaged: its checksum does not match</translation>
    </message>
    <message>
        <source>firmware imajı değil</source>
        <translation>not a firmware image</translation>
    </message>
    <message>
        <source>bootloader değil, firmware imajı</source>
        <translation>not a bootloader but a firmware image</translation>
    </message>
    <message>
        <source>imajın sürümü %1, dosya adındaki %2</source>
        <translation>the image&apos;s version is %1, the file name says %2</translation>
    </message>
</context>
<context>
    <name>HmiColorTable</name>
    <message>
        <source>Siyah</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Mavi</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Kahverengi</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Deniz Mavisi</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Koyu Mavi</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Koyu Deniz Mavisi</source>
        <translation>Dark cyan</translation>
    </message>
    <message>
        <source>Koyu Gri</source>
        <translation>Dark grey</translation>
    </message>
    <message>
        <source>Koyu Yeşil</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Koyu Magenta</source>
        <translation>Dark magenta</translation>
    </message>
    <message>
        <source>Koyu Kırmızı</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Koyu Sarı</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Gri</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Yeşil</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Açık Mavi</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Açık Deniz Mavisi</source>
        <translation>Light cyan</translation>
    </message>
    <message>
        <source>Açık Gri</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>Açık Yeşil</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Açık Magenta</source>
        <translation>Light magenta</translation>
    </message>
    <message>
        <source>Açık Kırmızı</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>Açık Sarı</source>
        <translation>Light yellow</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Kırmızı</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Beyaz</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Sarı</source>
        <translation>Yellow</translation>
    </message>
</context>
<context>
    <name>LauncherForm</name>
    <message>
        <source>Yeni bir sürüm mevcut</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Güncelleme yapılsın mı?</source>
        <translation>Install the update?</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>NumberPropertyPage</name>
    <message>
        <source>Değer</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ön Ek</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Son Ek</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Tam Sayı Hane</source>
        <translation>Integer digits</translation>
    </message>
    <message>
        <source>Tam sayı kısmı hane sayısı</source>
        <translation>Number of digits of the integer part</translation>
    </message>
    <message>
        <source>Ondalık Hane</source>
        <translation>Decimal digits</translation>
    </message>
    <message>
        <source>Ondalık kısım hane sayısı</source>
        <translation>Number of digits of the decimal part</translation>
    </message>
    <message>
        <source>Kullanıcı Girişi</source>
        <translation>User input</translation>
    </message>
    <message>
        <source>Ölçek</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>En Düşük Değer</source>
        <translation>Lowest value</translation>
    </message>
    <message>
        <source>En Yüksek Değer</source>
        <translation>Highest value</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Sayı Tabanı</source>
        <translation>Number base</translation>
    </message>
    <message>
        <source>Arkaplan Rengi</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Yazı Tipi</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Yazı Tipleri</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>PackageInstaller</name>
    <message>
        <source>paket açılamadı: %1</source>
        <translation>the package could not be unpacked: %1</translation>
    </message>
    <message>
        <source>indirilen paket açılabilen bir arşiv değil (bozuk ya da başka bir dosya); hiçbir şey yüklenmedi</source>
        <translation>the package downloaded is not an archive that can be unpacked (it is damaged or another file); nothing was installed</translation>
    </message>
    <message>
        <source>paket açılırken %1 yarıda kesildi; hiçbir şey yüklenmedi</source>
        <translation>%1 was stopped while it unpacked the package; nothing was installed</translation>
    </message>
    <message>
        <source>paket açılamadı (%1 %2 koduyla bitti); hiçbir şey yüklenmedi</source>
        <translation>the package could not be unpacked (%1 ended with code %2); nothing was installed</translation>
    </message>
    <message>
        <source>%1 içinde paketi açacak klasör oluşturulamadı</source>
        <translation>no folder to unpack the package into could be made in %1</translation>
    </message>
    <message>
        <source>%1 çalıştırılamadı</source>
        <translation>%1 could not be started</translation>
    </message>
    <message>
        <source>paketteki %1 sıradan bir dosya değil</source>
        <translation>%1 in the package is not a plain file</translation>
    </message>
    <message>
        <source>paketteki %1 klasörü bir dosyanın yerini alırdı</source>
        <translation>the folder %1 in the package would take the place of a file</translation>
    </message>
    <message>
        <source>paket boş</source>
        <translation>the package is empty</translation>
    </message>
    <message>
        <source>paketteki %1 dosyası bir klasörün ya da bağlantının yerini alırdı</source>
        <translation>the file %1 in the package would take the place of a folder or a link</translation>
    </message>
    <message>
        <source>%1 için klasör oluşturulamadı</source>
        <translation>no folder could be made for %1</translation>
    </message>
    <message>
        <source>%1 yerine konamadı: %2</source>
        <translation>%1 could not be put in place: %2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Etiket</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Çıkar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Yazı Tipleri</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Dil Kütüphanesi</source>
        <translation>Language library</translation>
    </message>
    <message>
        <source>Arkaplan Rengi</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>İçerik</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Yazı Tipi</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Renk</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Yaslama</source>
        <translation>Alignment</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>%1: yalnız http, https ve file adresleri alınır</source>
        <translation>%1: only http, https and file addresses are taken</translation>
    </message>
    <message>
        <source>%1: %2 bayttan büyük</source>
        <translation>%1: larger than %2 bytes</translation>
    </message>
    <message>
        <source>%1 kaydedilemedi: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message>
        <source>%1 kaydedilemedi:</source>
        <translation>%1 could not be saved:</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>sürüm bildirimi bir JSON nesnesi değil</source>
        <translation>the version notice is not a JSON object</translation>
    </message>
    <message>
        <source>sürüm bildiriminde 1.2.3 biçiminde bir sürüm yok</source>
        <translation>the version notice holds no version of the form 1.2.3</translation>
    </message>
    <message>
        <source>sürüm bildirimi bir paket adı vermiyor</source>
        <translation>the version notice names no package</translation>
    </message>
    <message>
        <source>paketin adresi geçersiz</source>
        <translation>the address of the package is not valid</translation>
    </message>
    <message>
        <source>sürüm bildiriminde 64 onaltılık rakamlı bir SHA-256 özeti yok</source>
        <translation>the version notice holds no SHA-256 digest of 64 hexadecimal digits</translation>
    </message>
</context>
<context>
    <name>UpdateProgram</name>
    <message>
        <source>kullanım: lumera-update -quickcheck -justcheck -noerr | -skipinfo</source>
        <translation>use: lumera-update -quickcheck -justcheck -noerr | -skipinfo</translation>
    </message>
    <message>
        <source>%1 içinde indirme klasörü oluşturulamadı: %2</source>
        <translation>no download folder could be made in %1: %2</translation>
    </message>
    <message>
        <source>indirilen paketin SHA-256 özeti (%1) sürüm bildirimindekiyle (%2) aynı değil; paket bozuk ya da değiştirilmiş, hiçbir şey yüklenmedi</source>
        <translation>the SHA-256 digest of the package downloaded (%1) is not the one of the version notice (%2); the package is damaged or was changed, nothing was installed</translation>
    </message>
    <message>
        <source>paket kaydedilemedi:</source>
        <translation>the package could not be saved:</translation>
    </message>
    <message>
        <source>sürüm dosyası yazılamadı:</source>
        <translation>the version file could not be written:</translation>
    </message>
</context>
<context>
    <name>_cl_OprTabloWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Filtre
Temizle</source>
        <translation>Clear
filter</translation>
    </message>
    <message>
        <source> İzle</source>
        <translation> Watch</translation>
    </message>
    <message>
        <source>Dosyaya
Yaz</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Dosyadan
Al</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Çoğalt</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>_cl_WidgetMesaj</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700; color:#ffffff;&quot;&gt;Mesaj kapasitesi : 0/256&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700; color:#ffffff;&quot;&gt;Message capacity : 0/256&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>_cl_arrayElement</name>
    <message>
        <source>%1: %2 adında bir dizi tanımlı değil.</source>
        <translation>%1: no array named %2 is declared.</translation>
    </message>
    <message>
        <source>%1: %2 dizi olarak tanımlı değil.</source>
        <translation>%1: %2 is not declared as an array.</translation>
    </message>
    <message>
        <source>%1: indisi baştaki sıfırlar olmadan yazınız (C %2 sayısını sekizlik okur).</source>
        <translation>%1: write the index without leading zeros (C reads %2 as an octal number).</translation>
    </message>
    <message>
        <source>%1: indisi bir operand (%2); program bu indisin dizinin içinde kaldığını denetleyemez. Sırası bir operand olan eleman &quot;Dizinden oku&quot; ya da &quot;Dizine yaz&quot; ile okunup yazılır.</source>
        <translation>%1: its index is an operand (%2); the program cannot hold this index inside the array. An element whose index is an operand is read and written with &quot;Array read&quot; or &quot;Array write&quot;.</translation>
    </message>
    <message>
        <source>%1: indis %2 dizinin dışında (%3 %4 elemanlı).</source>
        <translation>%1: index %2 is outside the array (%3 has %4 elements).</translation>
    </message>
    <message>
        <source>%1 %2 tipinde, dizisi %3 ise %4 tipinde: bir eleman dizisinin tipindedir.</source>
        <translation>%1 is of type %2, its array %3 of type %4: an element is of its array's type.</translation>
    </message>
</context>
<context>
    <name>_cl_checkedDataFile</name>
    <message>
        <source>geçici dosya oluşturulamadı</source>
        <translation>the temporary file could not be created</translation>
    </message>
    <message>
        <source>dosya yazılamadı</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>yedek dosyası oluşturulamadı</source>
        <translation>the backup file could not be created</translation>
    </message>
    <message>
        <source>yazılan dosya geri okunduğunda doğrulanamadı</source>
        <translation>the written file could not be verified when read back</translation>
    </message>
    <message>
        <source>proje dosyası yerine konulamadı</source>
        <translation>the project file could not be put in place</translation>
    </message>
</context>
<context>
    <name>_cl_codeGenerator</name>
    <message>
        <source>Operandın veri tipinin C&apos;de yeri yok: %1 (%2)</source>
        <translation>The operand&apos;s data type has no place in C: %1 (%2)</translation>
    </message>
    <message>
        <source>Operand adı C&apos;de kullanılamaz: %1</source>
        <translation>The operand name cannot be used in C: %1</translation>
    </message>
    <message>
        <source>Derleyici şablonu okunamadı: %1</source>
        <translation>The compiler template could not be read: %1</translation>
    </message>
    <message>
        <source>Panel ekranları derlenemedi.</source>
        <translation>The panel screens could not be compiled.</translation>
    </message>
    <message>
        <source>klasör oluşturulamadı</source>
        <translation>the folder could not be created</translation>
    </message>
    <message>
        <source>Derleme dosyası yazılamadı: %1 (%2)</source>
        <translation>The build file could not be written: %1 (%2)</translation>
    </message>
    <message>
        <source>PID%1: &quot;%2&quot; satırına operand bağlı değil.</source>
        <translation>PID%1: no operand is bound to the row &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Veri kaydı: kayıt periyodu bir tam sayı olmalı: &quot;%1&quot;</source>
        <translation>Data logging: the record period must be a whole number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Veri kaydı: dosyadaki kayıt sayısı bir tam sayı olmalı: &quot;%1&quot;</source>
        <translation>Data logging: the number of records in a file must be a whole number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Veri kaydı: %1 operandının tipi kaydedilemez (%2).</source>
        <translation>Data logging: the type of the operand %1 cannot be logged (%2).</translation>
    </message>
    <message>
        <source>Etiket bulunamadı! </source>
        <translation>Label not found! </translation>
    </message>
    <message>
        <source>Basamakta kendine dönen bağlantı var.</source>
        <translation>The rung has a connection that loops back on itself.</translation>
    </message>
    <message>
        <source>%1: %2 bir C adının parçası olamaz!</source>
        <translation>%1: %2 cannot be part of a C name!</translation>
    </message>
    <message>
        <source>%1: üslü sabit yalnız Real alan bir girişe yazılabilir: %2</source>
        <translation>%1: a constant with an exponent can only be written to an input that takes Real: %2</translation>
    </message>
    <message>
        <source>%1: sabit bir Real&apos;e sığmıyor (en fazla ±3.4e38): %2</source>
        <translation>%1: the constant does not fit in a Real (at most ±3.4e38): %2</translation>
    </message>
    <message>
        <source>%1: sabit 64 bitlik bir tam sayıya sığmıyor: %2</source>
        <translation>%1: the constant does not fit in a 64-bit integer: %2</translation>
    </message>
    <message>
        <source>%1: sabit C&apos;de yazılamaz: %2</source>
        <translation>%1: the constant cannot be written in C: %2</translation>
    </message>
    <message>
        <source>PID Fonksiyonu kanal </source>
        <translation>PID function of channel </translation>
    </message>
    <message>
        <source> için kullanılmamış!</source>
        <translation> is not used!</translation>
    </message>
    <message>
        <source>PID kurulum kanal </source>
        <translation>PID set-up of channel </translation>
    </message>
    <message>
        <source>PID çıkış kanal </source>
        <translation>PID output of channel </translation>
    </message>
    <message>
        <source> için kurulum kullanılmamış!</source>
        <translation> is used without its set-up!</translation>
    </message>
    <message>
        <source> için PID fonksiyonu kullanılmamış!</source>
        <translation> is used without its PID function!</translation>
    </message>
    <message>
        <source>PID autotune kanal </source>
        <translation>PID autotune of channel </translation>
    </message>
    <message>
        <source>Log liste %1 (%2): &quot;%3&quot; operandı bulunamadı, bu değer kaydedilmeyecek!</source>
        <translation>Log list %1 (%2): the operand &quot;%3&quot; was not found, this value will not be logged!</translation>
    </message>
    <message>
        <source>20UT veya 40UT modülü kullanabilmek için PLC firmware no&apos;su minimum 507 olmalıdır!</source>
        <translation>The 20UT and 40UT modules need PLC firmware number 507 or later!</translation>
    </message>
    <message>
        <source>Seri port mesaj tanımlanmış olmasından dolayı, RS232 portu aktif edilip, protokol ASCII moduna alınmalıdır!</source>
        <translation>A serial port message is defined, so the RS232 port must be enabled and its protocol set to ASCII!</translation>
    </message>
    <message>
        <source>RS232 Modbus Master Tablo tanımlanmış ama tag eklenmemiş!</source>
        <translation>An RS232 Modbus master table is defined but has no tags!</translation>
    </message>
    <message>
        <source>RS485 Modbus Master Tablo tanımlanmış ama tag eklenmemiş!</source>
        <translation>An RS485 Modbus master table is defined but has no tags!</translation>
    </message>
    <message>
        <source>CPU Modülü eklenmemiş</source>
        <translation>No CPU module has been added</translation>
    </message>
    <message>
        <source>Bu CPU tipi için derleyici yok: %1</source>
        <translation>There is no compiler for this CPU type: %1</translation>
    </message>
    <message>
        <source>Astro kuurulum fonksiyonu kullanılmamış!</source>
        <translation>The astro set-up function is not used!</translation>
    </message>
    <message>
        <source>Kullanılan CPU modülü RTC özelliği aktif değil!</source>
        <translation>The RTC of the CPU module in use is not enabled!</translation>
    </message>
    <message>
        <source>Eksen kurulum komutu kanal </source>
        <translation>Axis set-up command of channel </translation>
    </message>
    <message>
        <source>Donanım konfigürasyonunda HSO Grup </source>
        <translation>In the hardware configuration, HSO group </translation>
    </message>
    <message>
        <source> aktif edilmemiş!</source>
        <translation> is not enabled!</translation>
    </message>
    <message>
        <source>PLC Donanım konfigürasyonunda HSC Grup </source>
        <translation>In the PLC hardware configuration, HSC group </translation>
    </message>
    <message>
        <source>Poz.Kalibrasyon komutu kanal </source>
        <translation>Position calibration command of channel </translation>
    </message>
    <message>
        <source> <byte value="xd"/>
için kullanılmamış!</source>
        <translation> <byte value="xd"/>
is not used!</translation>
    </message>
    <message>
        <source>Rampa set komutu kanal </source>
        <translation>Ramp set command of channel </translation>
    </message>
    <message>
        <source>Ladder için PID adedi 
 en fazla </source>
        <translation>The ladder can use 
 at most </translation>
    </message>
    <message>
        <source> adet olabilir.</source>
        <translation> PIDs.</translation>
    </message>
    <message>
        <source>Log Dosya ismi girilmemiş!</source>
        <translation>No log file name entered!</translation>
    </message>
    <message>
        <source>Log Dosya ismi uygun değil!</source>
        <translation>The log file name is not valid!</translation>
    </message>
    <message>
        <source>En az bir tane log edilecek operand tanımlanmalıdır!</source>
        <translation>At least one operand to be logged must be defined!</translation>
    </message>
    <message>
        <source>Log liste </source>
        <translation>Log list </translation>
    </message>
    <message>
        <source>. tag başlık girilmemiş!</source>
        <translation>. tag: no label entered!</translation>
    </message>
    <message>
        <source>. tag operand girilmemiş!</source>
        <translation>. tag: no operand entered!</translation>
    </message>
    <message>
        <source>. tag operand bulunamadı!</source>
        <translation>. tag: operand not found!</translation>
    </message>
    <message>
        <source>Küme içinde en az 2 eleman tanımlayınız! 
 Küme :</source>
        <translation>Define at least 2 members in the group! 
 Group :</translation>
    </message>
    <message>
        <source>Hata var, lütfen listeyi kontrol ediniz.</source>
        <translation>There are errors, please check the list.</translation>
    </message>
    <message>
        <source>Bu komutların çalışabilmesi için PLC Firmware&apos;i son versiyon olmalıdır!</source>
        <translation>These commands need the latest PLC firmware!</translation>
    </message>
    <message>
        <source>Küme operand adetleri eşit olmalıdır!</source>
        <translation>The groups must have the same number of operands!</translation>
    </message>
    <message>
        <source>Kullanım süresi küme operandları Integer tipinde olmalıdır!</source>
        <translation>The operands of the operating-time group must be of type Integer!</translation>
    </message>
    <message>
        <source>Kontrol çıkışı küme operandları Bit tipinde olmalıdır!</source>
        <translation>The operands of the control-output group must be of type Bit!</translation>
    </message>
    <message>
        <source>Arıza küme operandları Bit tipinde olmalıdır!</source>
        <translation>The operands of the fault group must be of type Bit!</translation>
    </message>
    <message>
        <source> Operandı Set/Rst komutu ile kullanılmış!</source>
        <translation> operand is used with a Set/Rst command!</translation>
    </message>
    <message>
        <source> Operandı Direk/Değil komutu ile birden fazla kullanılmış!</source>
        <translation> operand is used more than once with a Direct/Not command!</translation>
    </message>
    <message>
        <source>Bağlantısı olmayan komut!</source>
        <translation>Command without a connection!</translation>
    </message>
    <message>
        <source>Eksen kurulum aynı kanal için birden fazla kullanılamaz!</source>
        <translation>An axis set-up cannot be used more than once for the same channel!</translation>
    </message>
    <message>
        <source>Sayaç değişkeni birden fazla zaman <byte value="xd"/>
rölesinde ortak olarak kullanılamaz!</source>
        <translation>A counter variable cannot be shared by more than one <byte value="xd"/>
timer!</translation>
    </message>
    <message>
        <source>Parametre seçilmemiş!</source>
        <translation>No parameter selected!</translation>
    </message>
    <message>
        <source>Bu CPU tipi için sadece Kanal0 kullanılabilir.</source>
        <translation>Only Channel0 can be used with this CPU type.</translation>
    </message>
    <message>
        <source>%1: sabit süre en fazla %3 olabilir: %2</source>
        <translation>%1: a constant time can be at most %3: %2</translation>
    </message>
    <message>
        <source>Sabit %1 artık ondalık okunuyor: %2</source>
        <translation>The constant %1 is now read as decimal: %2</translation>
    </message>
    <message>
        <source>%1 operandının enerjilenme değeri %2 artık ondalık okunuyor: %3</source>
        <translation>The power-on value %2 of the operand %1 is now read as decimal: %3</translation>
    </message>
    <message>
        <source>%1 / satır %2 / %3</source>
        <translation>%1 / rung %2 / %3</translation>
    </message>
    <message>
        <source>Küme &quot;%1&quot;: %2 numaralı elemanın operandı yok!</source>
        <translation>Group &quot;%1&quot;: member number %2 has no operand!</translation>
    </message>
    <message>
        <source>eski dosya silinemedi: %1</source>
        <translation>the old file could not be deleted: %1</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot; satırı, &quot;%3&quot; sütunu: %4</source>
        <translation>%1, row &quot;%2&quot;, column &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>Operandlar</source>
        <translation>Operands</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kalıcı hafıza</source>
        <translation>Retentive memory</translation>
    </message>
    <message>
        <source>Açılış değeri</source>
        <translation>Power-on value</translation>
    </message>
    <message>
        <source>Log ayarları</source>
        <translation>Log settings</translation>
    </message>
    <message>
        <source>Etiket</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;: %3</source>
        <translation>%1, &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Periyot</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Kayıt adedi</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Küme &quot;%1&quot;</source>
        <translation>Group &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>%1 operandının MODBUS adresi yanlış! Adres:%2</source>
        <translation>Wrong MODBUS address of operand %1! Address:%2</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>Veri tipi</source>
        <translation>Data type</translation>
    </message>
</context>
<context>
    <name>_cl_commandSlotCheck</name>
    <message>
        <source>%1 / satır %2 / %3, &quot;%4&quot;</source>
        <translation>%1 / rung %2 / %3, &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 / satır %2 / %3, parametre &quot;%4&quot;</source>
        <translation>%1 / rung %2 / %3, parameter &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 %2 tipinde bir operanda (%3) bağlı</source>
        <translation>%1 is bound to an operand of type %2 (%3)</translation>
    </message>
</context>
<context>
    <name>_cl_contactDirectionQuestion</name>
    <message>
        <source>Sol Tarafa</source>
        <translation>To the left</translation>
    </message>
    <message>
        <source>Sağ Tarafa</source>
        <translation>To the right</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kontak Yerleşim Yönü</source>
        <translation>Contact placement</translation>
    </message>
    <message>
        <source>Kontak hangi yöne yerleştirilsin?</source>
        <translation>On which side should the contact be placed?</translation>
    </message>
</context>
<context>
    <name>_cl_cpuHaberlesme</name>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>even</source>
        <translation>even</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>odd</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Protokol tipi</source>
        <translation>Protocol type</translation>
    </message>
    <message>
        <source>Data bit 5..8</source>
        <translation>Data bits 5..8</translation>
    </message>
    <message>
        <source>Slave network ID</source>
        <translation>Slave network ID</translation>
    </message>
    <message>
        <source>Süre aşımı(ms)</source>
        <translation>Time-out (ms)</translation>
    </message>
    <message>
        <source>End of text </source>
        <translation>End of text </translation>
    </message>
    <message>
        <source>Port durumu</source>
        <translation>Port status</translation>
    </message>
    <message>
        <source>Hata değeri</source>
        <translation>Error value</translation>
    </message>
    <message>
        <source>Gelen data byte adedi</source>
        <translation>Received data bytes</translation>
    </message>
    <message>
        <source>COM1_ByteYon</source>
        <translation>COM1_ByteYon</translation>
    </message>
    <message>
        <source>COM2_ByteYon</source>
        <translation>COM2_ByteYon</translation>
    </message>
    <message>
        <source>Protokol byte yönü</source>
        <translation>Protocol byte order</translation>
    </message>
    <message>
        <source>COM2_TerminationRes</source>
        <translation>COM2_TerminationRes</translation>
    </message>
    <message>
        <source>Hat sonu direnci</source>
        <translation>Line termination resistor</translation>
    </message>
    <message>
        <source>Cihaz
adresi</source>
        <translation>Device
address</translation>
    </message>
    <message>
        <source>Veri
adresi</source>
        <translation>Data
address</translation>
    </message>
    <message>
        <source>Veri
tipi</source>
        <translation>Data
type</translation>
    </message>
    <message>
        <source>PLC
adresi</source>
        <translation>PLC
address</translation>
    </message>
    <message>
        <source>Veri
durumu</source>
        <translation>Data
status</translation>
    </message>
    <message>
        <source>Oku
/Yaz</source>
        <translation>Read
/Write</translation>
    </message>
    <message>
        <source>Veri
boyu</source>
        <translation>Data
length</translation>
    </message>
    <message>
        <source>Aktif
Pasif</source>
        <translation>Enabled
Disabled</translation>
    </message>
    <message>
        <source>PLC
adres</source>
        <translation>PLC
address</translation>
    </message>
    <message>
        <source>Cihaz
Network
Adresi</source>
        <translation>Device
network
address</translation>
    </message>
    <message>
        <source>RS232 Slave Tag Listesi</source>
        <translation>RS232 slave tag list</translation>
    </message>
    <message>
        <source>RS485 Slave Tag Listesi</source>
        <translation>RS485 slave tag list</translation>
    </message>
    <message>
        <source>En fazla tanımlanabilecek tag adedi:</source>
        <translation>Largest number of tags that can be defined:</translation>
    </message>
    <message>
        <source>ModBusRTU Slave</source>
        <translation>ModBusRTU Slave</translation>
    </message>
    <message>
        <source>ModBusRTU Master</source>
        <translation>ModBusRTU Master</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>_cl_cpuKodOkuyucu</name>
    <message>
        <source>Donanım konfigürasyonu: CPU tablosu %1 satır %2 (%3) yok!</source>
        <translation>Hardware configuration: CPU table %1 has no row %2 (%3)!</translation>
    </message>
    <message>
        <source>Donanım konfigürasyonu: &quot;%1&quot; satırındaki &quot;%2&quot; programa yazılamaz!</source>
        <translation>Hardware configuration: &quot;%2&quot; in the row &quot;%1&quot; cannot be written into the program!</translation>
    </message>
</context>
<context>
    <name>_cl_cpuframe</name>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Etiket</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Analog giriş değeri</source>
        <translation>Analog input value</translation>
    </message>
    <message>
        <source>Giriş filtresi</source>
        <translation>Input filter</translation>
    </message>
    <message>
        <source>Minimum skala</source>
        <translation>Minimum scale</translation>
    </message>
    <message>
        <source>Maksimum skala</source>
        <translation>Maximum scale</translation>
    </message>
    <message>
        <source>RTC_Saat</source>
        <translation>RTC_Saat</translation>
    </message>
    <message>
        <source>RTC Saat 0..23</source>
        <translation>RTC hour 0..23</translation>
    </message>
    <message>
        <source>RTC_Dakika</source>
        <translation>RTC_Dakika</translation>
    </message>
    <message>
        <source>RTC Dakika 0..59</source>
        <translation>RTC minute 0..59</translation>
    </message>
    <message>
        <source>RTC_Saniye</source>
        <translation>RTC_Saniye</translation>
    </message>
    <message>
        <source>RTC Saniye 0..59</source>
        <translation>RTC second 0..59</translation>
    </message>
    <message>
        <source>RTC_Gun</source>
        <translation>RTC_Gun</translation>
    </message>
    <message>
        <source>RTC Gün 1..31</source>
        <translation>RTC day 1..31</translation>
    </message>
    <message>
        <source>RTC_Ay</source>
        <translation>RTC_Ay</translation>
    </message>
    <message>
        <source>RTC Ay 1..12</source>
        <translation>RTC month 1..12</translation>
    </message>
    <message>
        <source>RTC_Yil</source>
        <translation>RTC_Yil</translation>
    </message>
    <message>
        <source>RTC Yıl 15..99</source>
        <translation>RTC year 15..99</translation>
    </message>
    <message>
        <source>RTC_Haftagunindex</source>
        <translation>RTC_Haftagunindex</translation>
    </message>
    <message>
        <source>RTC Hafta gün no 1..7</source>
        <translation>RTC day of the week 1..7</translation>
    </message>
    <message>
        <source>Gösterilen sayfa no</source>
        <translation>Page number shown</translation>
    </message>
    <message>
        <source>F1 tuşu</source>
        <translation>F1 key</translation>
    </message>
    <message>
        <source>F2 tuşu</source>
        <translation>F2 key</translation>
    </message>
    <message>
        <source>F3 tuşu</source>
        <translation>F3 key</translation>
    </message>
    <message>
        <source>F4 tuşu</source>
        <translation>F4 key</translation>
    </message>
    <message>
        <source>F5 tuşu</source>
        <translation>F5 key</translation>
    </message>
    <message>
        <source>F6 tuşu</source>
        <translation>F6 key</translation>
    </message>
    <message>
        <source>Sol ok tuşu</source>
        <translation>Left arrow key</translation>
    </message>
    <message>
        <source>Sağ ok tuşu</source>
        <translation>Right arrow key</translation>
    </message>
    <message>
        <source>Yukarı tuşu</source>
        <translation>Up key</translation>
    </message>
    <message>
        <source>Aşağı tuşu</source>
        <translation>Down key</translation>
    </message>
    <message>
        <source>OK tuşu</source>
        <translation>OK key</translation>
    </message>
    <message>
        <source>ESC tuşu</source>
        <translation>ESC key</translation>
    </message>
    <message>
        <source>1 ms. Osilatör</source>
        <translation>1 ms oscillator</translation>
    </message>
    <message>
        <source>10 ms. Osilatör</source>
        <translation>10 ms oscillator</translation>
    </message>
    <message>
        <source>100 ms. Osilatör</source>
        <translation>100 ms oscillator</translation>
    </message>
    <message>
        <source>500 ms. Osilatör</source>
        <translation>500 ms oscillator</translation>
    </message>
    <message>
        <source>1000 ms. Osilatör</source>
        <translation>1000 ms oscillator</translation>
    </message>
    <message>
        <source>CPU Ladder tarama frekansı</source>
        <translation>CPU ladder scan frequency</translation>
    </message>
    <message>
        <source>Tek kanal A</source>
        <translation>Single channel A</translation>
    </message>
    <message>
        <source>Tek kanal B</source>
        <translation>Single channel B</translation>
    </message>
    <message>
        <source>Giriş sayma tipi</source>
        <translation>Input counting type</translation>
    </message>
    <message>
        <source>Giriş sayaç</source>
        <translation>Input counter</translation>
    </message>
    <message>
        <source>Sayma yönü</source>
        <translation>Counting direction</translation>
    </message>
    <message>
        <source>Sayma frekansı</source>
        <translation>Counting frequency</translation>
    </message>
    <message>
        <source>Hesap periyodu (ms)</source>
        <translation>Calculation period (ms)</translation>
    </message>
    <message>
        <source>Giriş word değeri</source>
        <translation>Input word value</translation>
    </message>
    <message>
        <source>Çıkış word değeri</source>
        <translation>Output word value</translation>
    </message>
    <message>
        <source>OutWordHlp</source>
        <translation>OutWordHlp</translation>
    </message>
    <message>
        <source>Dijital Girişler</source>
        <translation>Digital inputs</translation>
    </message>
    <message>
        <source>Dijital Çıkışlar</source>
        <translation>Digital outputs</translation>
    </message>
    <message>
        <source>RTC</source>
        <translation>RTC</translation>
    </message>
    <message>
        <source>Ekran</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Özel adresler</source>
        <translation>Special addresses</translation>
    </message>
    <message>
        <source>Analog Giriş %1.Kanal</source>
        <translation>Analog input channel %1</translation>
    </message>
    <message>
        <source>Aktif/Pasif :</source>
        <translation>On/off :</translation>
    </message>
    <message>
        <source>Aktif</source>
        <translation>Enabled</translation>
    </message>
</context>
<context>
    <name>_cl_dataLogSection</name>
    <message>
        <source>Veri kaydı</source>
        <translation>Data logging</translation>
    </message>
</context>
<context>
    <name>_cl_globalEnv</name>
    <message>
        <source>Değişken adı karakter hatası!</source>
        <translation>The variable name has an invalid character!</translation>
    </message>
    <message>
        <source>Değişken boyu bir karakter olamaz!</source>
        <translation>The variable name cannot be a single character!</translation>
    </message>
    <message>
        <source>Değişken numerik olamaz!</source>
        <translation>The variable name cannot be a number!</translation>
    </message>
</context>
<context>
    <name>_cl_hmicompiler</name>
    <message>
        <source>HMI derleme hatası! Bir ekranda 10 adetten fazla adresli obje kullanılamaz!</source>
        <translation>HMI build error! A screen cannot hold more than 10 objects with an address!</translation>
    </message>
    <message>
        <source>Fonksiyon tuşunun numarası 0 ile 5 arasında olmalı: %1</source>
        <translation>The number of a function key must be between 0 and 5: %1</translation>
    </message>
    <message>
        <source>İmaj objesinin bitmap adı %1 başka bir resmin bitmap adıyla aynı; resmin adını değiştiriniz!</source>
        <translation>The bitmap name %1 of the image object is the same as another picture&apos;s bitmap name; rename the picture!</translation>
    </message>
    <message>
        <source>İmaj objesinin bitmap dosyası kaydedilemedi: %1</source>
        <translation>The bitmap file of the image object could not be saved: %1</translation>
    </message>
    <message>
        <source>Belirtilen operand bulunamadı!</source>
        <translation>The operand given was not found!</translation>
    </message>
    <message>
        <source>Operandın panelde gösterilecek adresi yok: %1</source>
        <translation>The operand has no address to show on the panel: %1</translation>
    </message>
    <message>
        <source>Operand adı C&apos;de kullanılamaz: %1</source>
        <translation>The operand name cannot be used in C: %1</translation>
    </message>
    <message>
        <source>Ekran &quot;%1&quot;, &quot;%2&quot; nesnesi, &quot;%3&quot; özelliği: %4 &quot;%5&quot;</source>
        <translation>Screen &quot;%1&quot;, object &quot;%2&quot;, property &quot;%3&quot;: %4 &quot;%5&quot;</translation>
    </message>
    <message>
        <source>Ekran &quot;%1&quot;, ekran ayarı &quot;%2&quot;: %3 &quot;%4&quot;</source>
        <translation>Screen &quot;%1&quot;, screen setting &quot;%2&quot;: %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Panel objesinde sayı olması gereken değer sayı değil: %1 &quot;%2&quot;</source>
        <translation>A value of the panel object that must be a number is not a number: %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>İmaj objesi dosyası silinmiş veya tanımlı değil!</source>
        <translation>The file of the image object has been deleted or is not defined!</translation>
    </message>
    <message>
        <source>İmaj 0 objesi dosyası silinmiş veya tanımlı değil!</source>
        <translation>The file of image object 0 has been deleted or is not defined!</translation>
    </message>
    <message>
        <source>İmaj 1 objesi dosyası silinmiş veya tanımlı değil!</source>
        <translation>The file of image object 1 has been deleted or is not defined!</translation>
    </message>
    <message>
        <source>İmaj objesinin resmi okunamadı: %1 (%2)</source>
        <translation>The picture of the image object could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>bitmap oluşturulamadı</source>
        <translation>the bitmap could not be made</translation>
    </message>
    <message>
        <source>İmaj objesinin bitmap dosyası kaydedilemedi: %1 (%2)</source>
        <translation>The bitmap file of the image object could not be saved: %1 (%2)</translation>
    </message>
    <message>
        <source>Panel ekranları derleniyor</source>
        <translation>Building the panel screens</translation>
    </message>
</context>
<context>
    <name>_cl_importForm</name>
    <message>
        <source>Text protocol import</source>
        <translation>Text protocol import</translation>
    </message>
    <message>
        <source>Protokol teksti</source>
        <translation>Protocol text</translation>
    </message>
    <message>
        <source>Seperatör karakteri</source>
        <translation>Separator character</translation>
    </message>
</context>
<context>
    <name>_cl_kume_page</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Operand tip</source>
        <translation>Operand type</translation>
    </message>
    <message>
        <source>Küme adı</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>İzle</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>_cl_kume_widget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Küme ekle</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Küme sil</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Tab 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Tab 2</translation>
    </message>
</context>
<context>
    <name>_cl_libraryview</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Dizin</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>_cl_logtab</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Periyot</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>sn</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Kayıt tipi</source>
        <translation>Record type</translation>
    </message>
    <message>
        <source>Tetiklemeli</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>Zamana göre</source>
        <translation>Periodic</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Kayıt adedi</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source> Adet</source>
        <translation> records</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Yukarı</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Aşağı</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>_cl_mesaj_ana_widget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mesaj
ekle</source>
        <translation>Add
message</translation>
    </message>
    <message>
        <source>Mesaj
sil</source>
        <translation>Delete
message</translation>
    </message>
</context>
<context>
    <name>_cl_mesaj_page</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mesaj tipi</source>
        <translation>Message type</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Printer (RS-232)</source>
        <translation>Printer (RS-232)</translation>
    </message>
    <message>
        <source>Telegram mesajı</source>
        <translation>Telegram message</translation>
    </message>
    <message>
        <source>Mesaj adı</source>
        <translation>Message name</translation>
    </message>
    <message>
        <source>Konu</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Alıcı 1</source>
        <translation>Recipient 1</translation>
    </message>
    <message>
        <source>Alıcı 2</source>
        <translation>Recipient 2</translation>
    </message>
    <message>
        <source>Alıcı 3</source>
        <translation>Recipient 3</translation>
    </message>
    <message>
        <source>Alıcı 4</source>
        <translation>Recipient 4</translation>
    </message>
    <message>
        <source>Alıcı 5</source>
        <translation>Recipient 5</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>_cl_messagePanelSection</name>
    <message>
        <source>Bildirim mesajları</source>
        <translation>Notification messages</translation>
    </message>
</context>
<context>
    <name>_cl_numberText</name>
    <message>
        <source>sayıyı baştaki sıfırlar olmadan yazınız: %1 değil %2</source>
        <translation>type the number without leading zeros: %2, not %1</translation>
    </message>
    <message>
        <source>%1 onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız</source>
        <translation>%1 is no hexadecimal number: type 0x and 1 to 8 digits (0-9, A-F)</translation>
    </message>
    <message>
        <source>sayının üssü eksik: %1 değil %2 gibi yazınız</source>
        <translation>the exponent of the number is missing: type %2 or the like, not %1</translation>
    </message>
    <message>
        <source>ikili sayı yazılamaz, sayıyı ondalık yazınız: %1 değil %2</source>
        <translation>a binary number cannot be written, type the number in decimal: %2, not %1</translation>
    </message>
    <message>
        <source>Girilen değer numerik değil!</source>
        <translation>The value entered is not numeric!</translation>
    </message>
</context>
<context>
    <name>_cl_operandChecks</name>
    <message>
        <source>Kalıcı hafıza operand adedi en fazla </source>
        <translation>Retentive operands: at most </translation>
    </message>
    <message>
        <source> adet olabilir.</source>
        <translation> allowed.</translation>
    </message>
    <message>
        <source>Aynı isimde tanımlı başka bir operand var!</source>
        <translation>Another operand with the same name is already defined!</translation>
    </message>
    <message>
        <source>Metinlerde çift tırnak (&quot;) kullanılamaz!</source>
        <translation>Texts cannot contain double quotes (&quot;)!</translation>
    </message>
    <message>
        <source>İsim 30 karakterden yüksek olamaz!</source>
        <translation>A name cannot be longer than 30 characters!</translation>
    </message>
    <message>
        <source>Açıklamada U+E000 karakteri bulunamaz: proje kayıtları satır sonlarını bu karakterle saklar.</source>
        <translation>A description cannot hold the character U+E000: the project&apos;s records keep line breaks with it.</translation>
    </message>
    <message>
        <source>Bu CPU tipi Modbus protokolünü desteklememektedir.</source>
        <translation>This CPU type does not support the Modbus protocol.</translation>
    </message>
    <message>
        <source>Digital girişler kalıcı seçilemez!</source>
        <translation>Digital inputs cannot be made retentive!</translation>
    </message>
</context>
<context>
    <name>_cl_operandExchange</name>
    <message>
        <source>Operandlar</source>
        <translation>Operands</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Veri tipi</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Açılış değeri</source>
        <translation>Power-on value</translation>
    </message>
    <message>
        <source>Kalıcı hafıza</source>
        <translation>Retentive memory</translation>
    </message>
    <message>
        <source>Modbus adresi</source>
        <translation>Modbus address</translation>
    </message>
    <message>
        <source>Sistem adı</source>
        <translation>System name</translation>
    </message>
    <message>
        <source>Dizi boyutu</source>
        <translation>Array size</translation>
    </message>
    <message>
        <source>kayıt sayısı okunamadı</source>
        <translation>the number of records could not be read</translation>
    </message>
    <message>
        <source>%1. kayıttan sonra fazladan veri var</source>
        <translation>there is extra data after record %1</translation>
    </message>
    <message>
        <source>Data tipi yanlış!</source>
        <translation>Wrong data type!</translation>
    </message>
    <message>
        <source>Alt program parametresi dosyadan alınmaz!</source>
        <translation>A sub-program parameter is not taken from a file!</translation>
    </message>
    <message>
        <source>Bu operand dosyadan alınmaz!</source>
        <translation>This operand is not taken from a file!</translation>
    </message>
    <message>
        <source>Kalıcı</source>
        <translation>Retentive</translation>
    </message>
    <message>
        <source>Operand sayısı sınırına ulaşıldı!</source>
        <translation>The operand limit has been reached!</translation>
    </message>
    <message>
        <source>Enerjilenme değeri numerik değil! :</source>
        <translation>The power-on value is not numeric! :</translation>
    </message>
    <message>
        <source>Enerjilenme değeri veri tipi sınırları dışında! :</source>
        <translation>The power-on value is outside the limits of the data type! :</translation>
    </message>
    <message>
        <source>Data tipi yanlış! :</source>
        <translation>Wrong data type! :</translation>
    </message>
    <message>
        <source>Sistem değişkeni adı yanlış girilmiş :</source>
        <translation>Wrong system variable name :</translation>
    </message>
    <message>
        <source>Sistem operandı dosyadan değiştirilemez! :</source>
        <translation>A system operand cannot be changed from a file! :</translation>
    </message>
    <message>
        <source>Modbus adres hatası!:</source>
        <translation>Modbus address error!:</translation>
    </message>
    <message>
        <source>Operand sınırı aşılıyor: dosya %1 operand kaydı bildiriyor, bir proje en fazla %2 operand alır. Hiçbir operand alınmadı.</source>
        <translation>The operand limit would be exceeded: the file announces %1 operand records, a project takes at most %2 operands. No operand was taken.</translation>
    </message>
    <message>
        <source>Operand sınırı aşılıyor: çalışma sayfasında %1 satırdan fazla operand satırı var, bir proje en fazla %1 operand alır. Hiçbir operand alınmadı.</source>
        <translation>The operand limit would be exceeded: the sheet has more than %1 operand rows, a project takes at most %1 operands. No operand was taken.</translation>
    </message>
    <message numerus="yes">
        <source>dosya %n kayıt bildiriyor, %1. kayıt okunamadı</source>
        <translation>
            <numerusform>the file declares %n record, record %1 could not be read</numerusform>
            <numerusform>the file declares %n records, record %1 could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Operand sınırı aşılıyor: dosyada %n yeni operand kaydı, projede %1 operand var, sınır %2. Hiçbir operand alınmadı.</source>
        <translation>
            <numerusform>The operand limit would be exceeded: the file has %n new operand record, the project&apos;s operands number %1, the limit is %2. No operand was taken.</numerusform>
            <numerusform>The operand limit would be exceeded: the file has %n new operand records, the project&apos;s operands number %1, the limit is %2. No operand was taken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>_cl_operandGroupsSection</name>
    <message>
        <source>Operand kümeleri</source>
        <translation>Operand groups</translation>
    </message>
</context>
<context>
    <name>_cl_operandSlotTypes</name>
    <message>
        <source>%1 %2 tipinde; burası yalnızca %3 tipinde bir operand alır.</source>
        <translation>%1 is of type %2; this place takes only an operand of type %3.</translation>
    </message>
    <message>
        <source>%1 bir sabit; burası sabit almaz, yalnızca %2 tipinde bir operand alır.</source>
        <translation>%1 is a constant; this place takes no constant, only an operand of type %2.</translation>
    </message>
    <message>
        <source>%1 %2 tipinde; burası yalnızca bir sabit alır.</source>
        <translation>%1 is of type %2; this place takes a constant only.</translation>
    </message>
    <message>
        <source>%1 operandının veri tipi yok; burası yalnızca %2 tipinde bir operand alır.</source>
        <translation>the operand %1 has no data type; this place takes only an operand of type %2.</translation>
    </message>
    <message>
        <source>%1 yalnızca bir sabit alır</source>
        <translation>%1 takes a constant only</translation>
    </message>
    <message>
        <source>%1 yalnızca %2 tipinde bir operand alır</source>
        <translation>%1 takes only an operand of type %2</translation>
    </message>
    <message>
        <source>sabit bir tam sayı değil, burası yalnızca %1 tipinde bir değer alır</source>
        <translation>the constant is no whole number, this place takes only a value of type %1</translation>
    </message>
    <message>
        <source>sabit bu girişin aralığının dışında, burası %1 ile %2 arası bir değer alır (%3)</source>
        <translation>the constant is outside the range of this input, this place takes a value from %1 to %2 (%3)</translation>
    </message>
    <message>
        <source>böyle bir kanal yok, kanallar 0 ile %1 arasıdır</source>
        <translation>there is no such channel, the channels are 0 to %1</translation>
    </message>
    <message>
        <source>%1 bir dizi elemanı; burası bir dizinin tamamını alır.</source>
        <translation>%1 is an array element; this place takes a whole array.</translation>
    </message>
    <message>
        <source>%1 bir dizi değil; burası bir dizinin tamamını alır.</source>
        <translation>%1 is no array; this place takes a whole array.</translation>
    </message>
    <message>
        <source>%1 bir dizi; burası tek bir değer alır (bir elemanı, %1[0] gibi).</source>
        <translation>%1 is an array; this place takes one value (one of its elements, such as %1[0]).</translation>
    </message>
</context>
<context>
    <name>_cl_operandValue</name>
    <message>
        <source>%1 tipine yalnız tam sayı yazılabilir!</source>
        <translation>Only a whole number can be written into the %1 type!</translation>
    </message>
    <message>
        <source>Girilen değer %1 tipinin sınırları dışında!</source>
        <translation>The value entered is outside the range of the %1 type!</translation>
    </message>
    <message>
        <source>Girilen değer %1 ile %2 arasında olmalıdır!</source>
        <translation>The value entered must be between %1 and %2!</translation>
    </message>
    <message>
        <source>%1 tipinde bir operanda değer yazılamaz!</source>
        <translation>No value can be written into an operand of type %1!</translation>
    </message>
    <message>
        <source>Değer yalnız link ya da simülasyon açıkken yazılabilir!</source>
        <translation>A value can be written only while the link or the simulation is on!</translation>
    </message>
    <message>
        <source>Girilen enerjilenme değeri veri tipi sınırları dışında!</source>
        <translation>The power-on value entered is outside the limits of the data type!</translation>
    </message>
    <message>
        <source>Girilen enerjilenme değeri formatı yanlış!</source>
        <translation>The format of the power-on value entered is wrong!</translation>
    </message>
</context>
<context>
    <name>_cl_operandWorkbookReader</name>
    <message>
        <source>Dosyada operand satırı bulunamadı! (Hiçbir sayfanın ilk satırı &quot;%1&quot; başlığıyla başlamıyor.)</source>
        <translation>No operand row found in the file! (No sheet starts its first row with the heading &quot;%1&quot;.)</translation>
    </message>
    <message>
        <source>Formülün sonucu dosyada kayıtlı değil (%1)! :</source>
        <translation>The result of the formula is not stored in the file (%1)! :</translation>
    </message>
    <message>
        <source>Tarih hücresi alınamaz (%1)! :</source>
        <translation>A date cell cannot be taken (%1)! :</translation>
    </message>
    <message>
        <source>Operand adı boş! :</source>
        <translation>The operand name is empty! :</translation>
    </message>
    <message>
        <source>Aynı isimli operand dosyada daha önce var! :</source>
        <translation>An operand of the same name came earlier in the file! :</translation>
    </message>
    <message>
        <source>Kalıcı hafıza değeri tanınmadı (&quot;%1&quot; olmalı)! :</source>
        <translation>The retentive memory value was not recognised (it must be &quot;%1&quot;)! :</translation>
    </message>
    <message>
        <source>Dizi boyutu hatalı! :</source>
        <translation>Wrong array size! :</translation>
    </message>
    <message numerus="yes">
        <source>Operand sınırı aşılıyor: dosyada %n yeni operand satırı, projede %1 operand var, sınır %2. Hiçbir operand alınmadı.</source>
        <translation>
            <numerusform>The operand limit would be exceeded: the file has %n new operand row, the project&apos;s operands number %1, the limit is %2. No operand was taken.</numerusform>
            <numerusform>The operand limit would be exceeded: the file has %n new operand rows, the project&apos;s operands number %1, the limit is %2. No operand was taken.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 elemanlı yapılmadı: %3 dizinin dışında kalır :</source>
        <translation>%1 was not given %2 elements: %3 would be outside the array :</translation>
    </message>
</context>
<context>
    <name>_cl_parametrewidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>_cl_pidPanelSection</name>
    <message>
        <source>PID blokları</source>
        <translation>PID blocks</translation>
    </message>
</context>
<context>
    <name>_cl_pid_main_widget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PID Ekle</source>
        <translation>Add PID</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Tab 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Tab 2</translation>
    </message>
</context>
<context>
    <name>_cl_plcinfo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>_cl_plcrunframe</name>
    <message>
        <source>PLC</source>
        <translation>PLC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;:/laddericons/editorladder/Information_32x32.png&quot;/&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;PLC Programı Start alacaktır..&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;:/laddericons/editorladder/Information_32x32.png&quot;/&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;The PLC program will start..&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>_cl_projectFileCheck</name>
    <message>
        <source>Bu proje Lumera editör programının daha güncel bir versiyonu ile oluşturulmuş. Lütfen Lumera sürümünü güncelleyiniz.</source>
        <translation>This project was made with a newer version of the Lumera editor. Please update Lumera.</translation>
    </message>
    <message>
        <source>Disk üzerinde işlem yapılamıyor, yedek oluşturulamadı!</source>
        <translation>Nothing can be done on the disk, no backup was made!</translation>
    </message>
    <message>
        <source>Projenizi yeni versiyonda açtığınız için eski halinin yedeği </source>
        <translation>Because you opened your project in the new version, a backup of its old state named </translation>
    </message>
    <message>
        <source> ismi ile oluşturuldu.</source>
        <translation> was written beside it.</translation>
    </message>
</context>
<context>
    <name>_cl_projectFileState</name>
    <message>
        <source>başka bir çalışmayı tutuyor</source>
        <translation>it holds other work</translation>
    </message>
</context>
<context>
    <name>_cl_propertyChecks</name>
    <message>
        <source>&quot;%1&quot; adında tanımlı bir operand yok.</source>
        <translation>No operand named &quot;%1&quot; is declared.</translation>
    </message>
    <message>
        <source>Metinde U+E000 karakteri bulunamaz: nesne kayıtları satır sonlarını bu karakterle saklar.</source>
        <translation>A text cannot hold the character U+E000: the objects&apos; records keep line breaks with it.</translation>
    </message>
    <message>
        <source>Panel bu karakterleri gösteremez: %1</source>
        <translation>The panel cannot show these characters: %1</translation>
    </message>
    <message>
        <source>Bu hücre en çok %1 karakter alır.</source>
        <translation>This cell takes at most %1 characters.</translation>
    </message>
    <message>
        <source>Bu özellik tek satırlık bir metin alır: satır sonu ya da kontrol karakteri girilemez.</source>
        <translation>This property takes a text of one line: a line break or a control character cannot be entered.</translation>
    </message>
    <message>
        <source>Basamak sayısı 0 ya da daha büyük bir tam sayı olmalı.</source>
        <translation>A digit count is a whole number of 0 or more.</translation>
    </message>
    <message>
        <source>Panel bir sayıyı en çok %1 karakterle gösterir: %2 tamsayı ve %3 ondalık basamak %4 karakter eder (ondalık nokta dahil).</source>
        <translation>The panel shows a number in at most %1 characters: %2 integer digits and %3 decimals take %4 characters (the decimal point included).</translation>
    </message>
</context>
<context>
    <name>_cl_readCount</name>
    <message>
        <source>Dosya açılamadı!</source>
        <translation>The file could not be opened!</translation>
    </message>
    <message>
        <source>dosya boş</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>dosya başı okunamıyor</source>
        <translation>the start of the file cannot be read</translation>
    </message>
    <message numerus="yes">
        <source>%n kayıt okundu, %1 alındı, %2 alınmadı</source>
        <translation>
            <numerusform>%n record read, %1 taken, %2 not taken</numerusform>
            <numerusform>%n records read, %1 taken, %2 not taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satır okundu, %1 alındı, %2 alınmadı</source>
        <translation>
            <numerusform>%n row read, %1 taken, %2 not taken</numerusform>
            <numerusform>%n rows read, %1 taken, %2 not taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n etiket okundu, %1 alındı, %2 alınmadı</source>
        <translation>
            <numerusform>%n tag read, %1 taken, %2 not taken</numerusform>
            <numerusform>%n tags read, %1 taken, %2 not taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kayıttan %1 tanesi okunabildi</source>
        <translation>
            <numerusform>%1 of %n record could be read</numerusform>
            <numerusform>%1 of %n records could be read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>_cl_recoveryCopies</name>
    <message>
        <source>boş</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>yarım kalmış ya da değişmiş (sağlaması tutmuyor)</source>
        <translation>cut short or changed (its checksum does not match)</translation>
    </message>
    <message>
        <source>bir proje dosyası değil</source>
        <translation>not a project file</translation>
    </message>
    <message>
        <source>daha yeni bir Lumera sürümüyle yazılmış</source>
        <translation>written by a newer version of Lumera</translation>
    </message>
    <message>
        <source>bir sekme onu açık tutuyor</source>
        <translation>a tab holds it open</translation>
    </message>
    <message>
        <source>boş olmayan bir klasör</source>
        <translation>a folder that is not empty</translation>
    </message>
    <message>
        <source>boş bir ad bulunamadı</source>
        <translation>no free name was found</translation>
    </message>
    <message>
        <source>yerindeki dosya okunamadı, üzerine yazılmadı (%1)</source>
        <translation>the file in its place could not be read and was not written over (%1)</translation>
    </message>
    <message>
        <source>%1: kurtarma dosyası yazılamadı (%2)</source>
        <translation>%1: the recovery file could not be written (%2)</translation>
    </message>
</context>
<context>
    <name>_cl_statuslink</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;:/laddericons/editorladder/Information_32x32.png&quot;/&gt;&lt;span style=&quot; font-size:13px; font-weight:600;&quot;&gt;Link Aktif..&lt;blink&gt;&amp;lt;&amp;gt;&lt;/blink&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;:/laddericons/editorladder/Information_32x32.png&quot;/&gt;&lt;span style=&quot; font-size:13px; font-weight:600;&quot;&gt;Link active..&lt;blink&gt;&amp;lt;&amp;gt;&lt;/blink&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>_cl_uploadedPictures</name>
    <message>
        <source>Panel resimleri</source>
        <translation>Panel pictures</translation>
    </message>
</context>
<context>
    <name>_cl_wPIDTab</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PID Ad</source>
        <translation>PID name</translation>
    </message>
    <message>
        <source>PID Sil</source>
        <translation>Delete PID</translation>
    </message>
    <message>
        <source>Autotune Start</source>
        <translation>Start autotune</translation>
    </message>
    <message>
        <source>Autotune durumu:</source>
        <translation>Autotune state:</translation>
    </message>
    <message>
        <source>Grafik temizle</source>
        <translation>Clear chart</translation>
    </message>
    <message>
        <source>Grafik çiz</source>
        <translation>Draw chart</translation>
    </message>
    <message>
        <source>PID katsayıları</source>
        <translation>PID coefficients</translation>
    </message>
    <message>
        <source>Proses değeri</source>
        <translation>Process value</translation>
    </message>
    <message>
        <source>Set değeri</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>PID Çıkışı</source>
        <translation>PID output</translation>
    </message>
    <message>
        <source>Aktif/Pasif</source>
        <translation>Enabled/Disabled</translation>
    </message>
    <message>
        <source>kP</source>
        <translation>kP</translation>
    </message>
    <message>
        <source>ki</source>
        <translation>ki</translation>
    </message>
    <message>
        <source>kd</source>
        <translation>kd</translation>
    </message>
    <message>
        <source>Çevrim süresi (ms)</source>
        <translation>Cycle time (ms)</translation>
    </message>
    <message>
        <source>Çalışma yönü</source>
        <translation>Direction of action</translation>
    </message>
    <message>
        <source>Isıtma</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Çıkış tipi</source>
        <translation>Output type</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Autotune katsayıları</source>
        <translation>Autotune coefficients</translation>
    </message>
    <message>
        <source>Emniyet sıcaklığı</source>
        <translation>Safety temperature</translation>
    </message>
    <message>
        <source>Autotune durumu</source>
        <translation>Autotune state</translation>
    </message>
    <message>
        <source>Parametreleri kaydet</source>
        <translation>Save parameters</translation>
    </message>
    <message>
        <source>Sertlik derecesi</source>
        <translation>Tuning aggressiveness</translation>
    </message>
    <message>
        <source>Optimum</source>
        <translation>Optimum</translation>
    </message>
    <message>
        <source>Adaptif Tune Aktif</source>
        <translation>Adaptive tune enabled</translation>
    </message>
    <message>
        <source>Soğutma</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Oransal</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Agresif</source>
        <translation>Aggressive</translation>
    </message>
    <message>
        <source>Yumuşak</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enerjilenme değeri</source>
        <translation>Power-on value</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>0&gt;Stop</source>
        <translation>0&gt;Stop</translation>
    </message>
    <message>
        <source>1&gt;Started</source>
        <translation>1&gt;Started</translation>
    </message>
    <message>
        <source>2&gt;Aktif</source>
        <translation>2&gt;Active</translation>
    </message>
    <message>
        <source>3&gt;Bitti..Başarılı</source>
        <translation>3&gt;Finished..Successful</translation>
    </message>
    <message>
        <source>4&gt;Bitti..Proses değeri limiti aştı!</source>
        <translation>4&gt;Finished..The process value exceeded its limit!</translation>
    </message>
    <message>
        <source>5&gt;Bitti..Sistem aşırı yavaş!</source>
        <translation>5&gt;Finished..The system is far too slow!</translation>
    </message>
    <message>
        <source>6&gt;Bitti..Çıkış yüzdesi yetersiz!</source>
        <translation>6&gt;Finished..The output percentage is too low!</translation>
    </message>
    <message>
        <source>7&gt;Bitti..Sonuç hesaplanamıyor!</source>
        <translation>7&gt;Finished..No result can be calculated!</translation>
    </message>
    <message>
        <source>Proses Değeri</source>
        <translation>Process value</translation>
    </message>
    <message>
        <source>Set Değeri</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
</context>
<context>
    <name>_cl_watchTablesSection</name>
    <message>
        <source>İzleme tabloları</source>
        <translation>Watch tables</translation>
    </message>
</context>
<context>
    <name>_cl_workbook</name>
    <message>
        <source>Satır %1, sütun %2 sayfanın dışında.</source>
        <translation>Row %1, column %2 lies outside the sheet.</translation>
    </message>
    <message>
        <source>%1 hücresine sonlu olmayan bir sayı yazılamaz.</source>
        <translation>A number that is not finite cannot be written into cell %1.</translation>
    </message>
    <message>
        <source>%1 hücresinin metni %2 karakterden uzun.</source>
        <translation>The text of cell %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Dosya bir çalışma kitabı olarak açılamadı.</source>
        <translation>The file could not be opened as a workbook.</translation>
    </message>
    <message>
        <source>Çalışma kitabında sayfa bulunamadı.</source>
        <translation>No sheet was found in the workbook.</translation>
    </message>
    <message>
        <source>Çalışma kitabının %1 bölümü okunamadı.</source>
        <translation>Part %1 of the workbook could not be read.</translation>
    </message>
    <message>
        <source>Çalışma kitabının %1 bölümü çok büyük.</source>
        <translation>Part %1 of the workbook is too large.</translation>
    </message>
    <message>
        <source>Çalışma kitabının %1 bölümü bozuk.</source>
        <translation>Part %1 of the workbook is damaged.</translation>
    </message>
    <message>
        <source>Çalışma kitabı çok büyük.</source>
        <translation>The workbook is too large.</translation>
    </message>
    <message>
        <source>Çalışma kitabının paylaşılan metinleri bozuk.</source>
        <translation>The shared texts of the workbook are damaged.</translation>
    </message>
    <message>
        <source>Çalışma kitabının sayfası bozuk.</source>
        <translation>The sheet of the workbook is damaged.</translation>
    </message>
    <message>
        <source>Çalışma kitabının sayfası bozuk (%1).</source>
        <translation>The sheet of the workbook is damaged (%1).</translation>
    </message>
    <message>
        <source>Çalışma kitabının %1 hücresi bozuk.</source>
        <translation>Cell %1 of the workbook is damaged.</translation>
    </message>
    <message>
        <source>Çalışma kitabı okunamadı.</source>
        <translation>The workbook could not be read.</translation>
    </message>
    <message>
        <source>Çalışma kitabının paylaşılan metinleri bulunamadı.</source>
        <translation>The shared texts of the workbook were not found.</translation>
    </message>
    <message>
        <source>Çalışma sayfasında %1 satırdan fazlası dolu.</source>
        <translation>More than %1 rows of the sheet are filled.</translation>
    </message>
    <message>
        <source>Dosya bir çalışma kitabı olarak açılamadı: %1</source>
        <translation>The file could not be opened as a workbook: %1</translation>
    </message>
    <message>
        <source>Dosya bir çalışma kitabı için çok büyük (%1 MB; en çok %2 MB olur).</source>
        <translation>The file is too large for a workbook (%1 MB; at most %2 MB).</translation>
    </message>
    <message>
        <source>dosya adı yok</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>bellek yetmedi</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Dosya yazılamadı:</source>
        <translation>The file could not be written:</translation>
    </message>
</context>
<context>
    <name>_plc_item</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Firmware No</source>
        <translation>Firmware no.</translation>
    </message>
    <message>
        <source>Cihaz portu</source>
        <translation>Device port</translation>
    </message>
    <message>
        <source>Run durumu</source>
        <translation>Run state</translation>
    </message>
    <message>
        <source>IP Adresi</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Mac adresi</source>
        <translation>MAC addr.</translation>
    </message>
    <message>
        <source>Şifre</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Boot Loader</source>
        <translation>Boot loader</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Bağlan</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Cihaz sil</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>PLC Dur</source>
        <translation>Stop PLC</translation>
    </message>
    <message>
        <source>RTC </source>
        <translation>RTC </translation>
    </message>
    <message>
        <source>Program
Yükle</source>
        <translation>Download
program</translation>
    </message>
    <message>
        <source>IP
Ayarları</source>
        <translation>IP
settings</translation>
    </message>
    <message>
        <source>Sıfırla</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>PLC çalış</source>
        <translation>Run PLC</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Bağlantı şifre değiştir</source>
        <translation>Change link password</translation>
    </message>
    <message>
        <source>IP Adres</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Aşağıdaki adresleri kullan</source>
        <translation>Use the following addresses</translation>
    </message>
    <message>
        <source>IP ADresi</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Alt ağ maskesi</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Varsayılan ağ geçidi</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>DNS Sunucusu</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <source>Aşağıdaki adresi kullan</source>
        <translation>Use the following address</translation>
    </message>
    <message>
        <source>DNS Sunucu adresi</source>
        <translation>DNS server address</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>RTC</source>
        <translation>RTC</translation>
    </message>
    <message>
        <source>Saat (0..23)</source>
        <translation>Hour (0..23)</translation>
    </message>
    <message>
        <source>Dakika (0.59)</source>
        <translation>Minute (0..59)</translation>
    </message>
    <message>
        <source>Saniye (0..59)</source>
        <translation>Second (0..59)</translation>
    </message>
    <message>
        <source>Gün (1..31)</source>
        <translation>Day (1..31)</translation>
    </message>
    <message>
        <source>Ay (1..12)</source>
        <translation>Month (1..12)</translation>
    </message>
    <message>
        <source>Yıl (15..99)</source>
        <translation>Year (15..99)</translation>
    </message>
    <message>
        <source>Haftanın gün nosu (1..7)</source>
        <translation>Day of the week (1..7)</translation>
    </message>
    <message>
        <source>PC Saatinden al</source>
        <translation>Take from the PC clock</translation>
    </message>
    <message>
        <source>Ladder programı okunuyor..</source>
        <translation>Reading the ladder program..</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;PLC Programı çalıştırılacaktır, devam?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;The PLC program will be run, continue?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>İmaj yükleniyor..</source>
        <translation>Downloading the image..</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Bootloader</source>
        <translation>Bootloader</translation>
    </message>
    <message>
        <source>Upload şifresi</source>
        <translation>Upload password</translation>
    </message>
    <message>
        <source>Dosya konumu</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>..</source>
        <translation>..</translation>
    </message>
    <message>
        <source>MAC Adresi</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WQD Server IP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WQD server IP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>KYB Server</source>
        <translation>KYB server</translation>
    </message>
    <message>
        <source>Data portu</source>
        <translation>Data port</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>PLC Bağlantı IP adresi</source>
        <translation>PLC link IP address</translation>
    </message>
    <message>
        <source>192.168.1.100</source>
        <translation>192.168.1.100</translation>
    </message>
    <message>
        <source>Download portu</source>
        <translation>Download port</translation>
    </message>
    <message>
        <source>61163</source>
        <translation>61163</translation>
    </message>
    <message>
        <source>Upload portu</source>
        <translation>Upload port</translation>
    </message>
    <message>
        <source>61164</source>
        <translation>61164</translation>
    </message>
    <message>
        <source>Ladder programı yükleniyor..</source>
        <translation>Downloading the ladder program..</translation>
    </message>
    <message>
        <source>PLC firmware ile program farklıdır ve uyumlu hale getirilecektir. Firmware yüklenmesinden sonra programı tekrar yükleyiniz. Devam?</source>
        <translation>The program differs from the PLC firmware and will be made to match it. Download the program again after the firmware has been downloaded. Continue?</translation>
    </message>
</context>
<context>
    <name>lumera::BorderProperty</name>
    <message>
        <source>Tek Parça</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Tire</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Nokta</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>Tire Nokta</source>
        <translation>Dash dot</translation>
    </message>
    <message>
        <source>Tire Nokta Nokta</source>
        <translation>Dash dot dot</translation>
    </message>
    <message>
        <source>Yok</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Düz</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Kare</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Yuvarlak</source>
        <translation>Round</translation>
    </message>
</context>
<context>
    <name>lumera::BoundedFile</name>
    <message>
        <source>çok büyük: bu tür bir dosya en çok %1 olur</source>
        <translation>too large: a file of this kind holds at most %1</translation>
    </message>
    <message>
        <source>açık değil</source>
        <translation>not open</translation>
    </message>
    <message>
        <source>çok büyük: %1, bu tür bir dosya en çok %2 olur</source>
        <translation>too large: %1, a file of this kind holds at most %2</translation>
    </message>
    <message>
        <source>%1 bayt</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>lumera::BoundedPicture</name>
    <message>
        <source>içindeki bir resim okunamadı</source>
        <translation>a picture inside it could not be read</translation>
    </message>
    <message>
        <source>sıkıştırılmış bir çizim; program yalnız sıkıştırılmamış SVG okur</source>
        <translation>a compressed drawing; the program reads only uncompressed SVG</translation>
    </message>
    <message>
        <source>çok büyük: %1 × %2 piksel, bir resmin kenarı en çok %3 piksel olur</source>
        <translation>too large: %1 × %2 pixels, a side of a picture is at most %3 pixels</translation>
    </message>
    <message>
        <source>çok büyük: %1 × %2 piksel, bir resim en çok %3 milyon piksel olur</source>
        <translation>too large: %1 × %2 pixels, a picture holds at most %3 million pixels</translation>
    </message>
    <message>
        <source>program bu biçimdeki resimleri okumuyor: %1</source>
        <translation>the program does not read pictures of this format: %1</translation>
    </message>
    <message>
        <source>çok büyük: %1 MB, bir çizim en çok %2 MB olur</source>
        <translation>too large: %1 MB, a drawing holds at most %2 MB</translation>
    </message>
    <message>
        <source>çok büyük: %1 × %2 piksel, çözülürken %3 milyon piksellik yer tutar; bir resim çözülürken en çok %4 milyon piksellik yer tutar</source>
        <translation>too large: %1 × %2 pixels, takes room for %3 million pixels while decoded; a picture takes room for at most %4 million pixels while decoded</translation>
    </message>
    <message>
        <source>çok büyük: %1 karesiyle %2 milyon piksel, bir hareketli resmin kareleri birlikte en çok %3 milyon piksel olur</source>
        <translation>too large: %2 million pixels in %1 frames, the frames of an animated picture hold at most %3 million pixels together</translation>
    </message>
</context>
<context>
    <name>lumera::DrawingCheck</name>
    <message>
        <source>kendi dışında bir dosyayı ya da adresi anıyor: %1</source>
        <translation>names a file or an address outside itself: %1</translation>
    </message>
    <message>
        <source>görünüm kutusu %1 × %2: bir çizimin görünüm kutusunun kenarları sıfırdan büyük olur</source>
        <translation>view box %1 × %2: the sides of a drawing&apos;s view box are greater than zero</translation>
    </message>
    <message>
        <source>bir resmin kenarları sıfırdan büyük olur</source>
        <translation>a picture&apos;s sides are greater than zero</translation>
    </message>
    <message>
        <source>genişliği %1 piksel: %2</source>
        <translation>its width is %1 pixels: %2</translation>
    </message>
    <message>
        <source>yüksekliği %1 piksel: %2</source>
        <translation>its height is %1 pixels: %2</translation>
    </message>
    <message>
        <source>bir resmin kenarı en çok %1 piksel olur</source>
        <translation>a picture&apos;s side is at most %1 pixels</translation>
    </message>
    <message>
        <source>çok büyük: %1 × %2 piksel, %3</source>
        <translation>too large: %1 × %2 pixels, %3</translation>
    </message>
    <message>
        <source>çok büyük: genişliği %1 piksel, %2</source>
        <translation>too large: its width is %1 pixels, %2</translation>
    </message>
    <message>
        <source>çok büyük: yüksekliği %1 piksel, %2</source>
        <translation>too large: its height is %1 pixels, %2</translation>
    </message>
    <message>
        <source>bir parçası kendini kullanıyor</source>
        <translation>a part of it uses itself</translation>
    </message>
    <message>
        <source>bir parçası kendini kullanıyor: #%1</source>
        <translation>a part of it uses itself: #%1</translation>
    </message>
    <message>
        <source>çok karmaşık: %1 öğeden fazlası var, bir çizimde en çok %1 öğe olur</source>
        <translation>too complex: it has more than %1 elements, a drawing has at most %1 elements</translation>
    </message>
    <message>
        <source>çok karmaşık: kullandığı parçalar açılınca %1 öğe, nokta ve harften fazlası çizilir, bir çizimde en çok %1 olur</source>
        <translation>too complex: with the parts it uses expanded, more than %1 elements, points and letters are drawn, a drawing draws at most %1</translation>
    </message>
    <message>
        <source>çok büyük: ENTITY&apos;leri açılınca %1 milyon harf tutar, bir çizimde en çok %2 milyon harf olur</source>
        <translation>too large: its ENTITY declarations expand to %1 million letters, a drawing holds at most %2 million letters</translation>
    </message>
    <message>
        <source>çok büyük: içindeki resimler %1 milyon piksel, bir çizimin içindeki resimler birlikte en çok %2 milyon piksel olur</source>
        <translation>too large: the pictures inside it hold %1 million pixels, the pictures inside a drawing hold at most %2 million pixels together</translation>
    </message>
</context>
<context>
    <name>lumera::DrawingChild</name>
    <message>
        <source>çizilmesi çok uzun sürüyor, bir çizim en çok %1 saniyede çizilir</source>
        <translation>takes too long to draw, a drawing is drawn in at most %1 seconds</translation>
    </message>
    <message>
        <source>çizilirken çok yer tutuyor, bir çizim çizilirken en çok %1 MB tutar</source>
        <translation>takes too much room while drawn, a drawing takes at most %1 MB while drawn</translation>
    </message>
    <message>
        <source>çizilemedi: çizen program başlatılamadı: %1 (%2)</source>
        <translation>could not be drawn: the drawing program could not be started: %1 (%2)</translation>
    </message>
    <message>
        <source>çizilemedi: çizen program çizerken %1 sinyaliyle sona erdi</source>
        <translation>could not be drawn: the drawing program ended with signal %1 while drawing</translation>
    </message>
    <message>
        <source>çizilemedi: çizen program çizerken sona erdi (çıkış kodu %1)</source>
        <translation>could not be drawn: the drawing program ended while drawing (exit code %1)</translation>
    </message>
    <message>
        <source>çizilemedi: çizen program durduruldu</source>
        <translation>could not be drawn: the drawing program was stopped</translation>
    </message>
    <message>
        <source>çizilemedi: çizen program %1 saniyede bitiremedi, bilgisayar başka işlerle çok meşgul</source>
        <translation>could not be drawn: the drawing program did not finish in %1 seconds, the computer is very busy with other work</translation>
    </message>
</context>
<context>
    <name>lumera::DrawingPool</name>
    <message>
        <source>çizilmedi: buradaki çizimler birlikte en çok %1 saniyede çizilir</source>
        <translation>not drawn: the drawings here are drawn in at most %1 seconds together</translation>
    </message>
</context>
<context>
    <name>lumera::DrawingProcess</name>
    <message>
        <source>%1 saniyede hazır olmadı</source>
        <translation>not ready in %1 seconds</translation>
    </message>
    <message>
        <source>çizen program gibi yanıt vermedi</source>
        <translation>did not answer as the drawing program does</translation>
    </message>
    <message>
        <source>çizilemedi: çizen programın yanıtı bozuk</source>
        <translation>could not be drawn: the drawing program&apos;s answer is damaged</translation>
    </message>
    <message>
        <source>hazır olmadan %1 sinyaliyle sona erdi</source>
        <translation>ended with signal %1 before it was ready</translation>
    </message>
    <message>
        <source>hazır olmadan sona erdi (çıkış kodu %1)</source>
        <translation>ended before it was ready (exit code %1)</translation>
    </message>
</context>
<context>
    <name>lumera::Element</name>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumera::FillProperty</name>
    <message>
        <source>Doldur</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Tekrarla</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Yansıt</source>
        <translation>Reflect</translation>
    </message>
</context>
<context>
    <name>lumera::FolderSwap</name>
    <message>
        <source>önceki bir çalışmanın klasörü silinemedi: %1</source>
        <translation>a folder of an earlier run could not be deleted: %1</translation>
    </message>
</context>
<context>
    <name>lumera::FontLibrary</name>
    <message>
        <source>Yazı Tipi Kütüphanesi</source>
        <translation>Font library</translation>
    </message>
    <message>
        <source>yazı tipi değil</source>
        <translation>not a font</translation>
    </message>
    <message>
        <source>Yazı tipi dosyası yüklenemedi: %1 (%2)</source>
        <translation>The font file could not be loaded: %1 (%2)</translation>
    </message>
    <message>
        <source>Yazı tipi yükle</source>
        <translation>Load a font</translation>
    </message>
    <message>
        <source>Yazı tipi dosyaları (*.fnt *.ttf *.otf)</source>
        <translation>Font files (*.fnt *.ttf *.otf)</translation>
    </message>
</context>
<context>
    <name>lumera::FontLibraryForm</name>
    <message>
        <source>Yazı Tipi Kütüphanesi</source>
        <translation>Font library</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kaldır</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Yazı Tipi Yükle</source>
        <translation>Load font</translation>
    </message>
    <message>
        <source>İsim</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Yazı Tipi Ailesi</source>
        <translation>Font family</translation>
    </message>
    <message>
        <source>Biçim</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>lumera::LMdModel</name>
    <message>
        <source>Operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>Değer</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Önce bu satırın Operand hücresine bir operand yazınız.</source>
        <translation>First write an operand into the Operand cell of this row.</translation>
    </message>
    <message>
        <source>Açıklama operand tablosunda değiştirilir.</source>
        <translation>The description is changed in the operand table.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adında tanımlı bir operand yok.</source>
        <translation>No operand named &quot;%1&quot; is declared.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; izlenemez: değeri olan bir operand değil.</source>
        <translation>&quot;%1&quot; cannot be watched: it is not an operand with a value.</translation>
    </message>
</context>
<context>
    <name>lumera::LandingPlace</name>
    <message>
        <source>%1 (bağlantının gösterdiği dosya: %2)</source>
        <translation>%1 (the file the link points to: %2)</translation>
    </message>
</context>
<context>
    <name>lumera::LanguageLibraryForm</name>
    <message>
        <source>Dil Kütüphanesi</source>
        <translation>Language library</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kaldır</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>lumera::MainWindow</name>
    <message>
        <source>Lumera ver </source>
        <translation>Lumera version </translation>
    </message>
    <message>
        <source>Genel ayarlar kaydedilemedi: %1</source>
        <translation>The general settings could not be saved: %1</translation>
    </message>
    <message>
        <source>Projeler</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Yön tuşları</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>Komut taşı</source>
        <translation>Move command</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Satır başı</source>
        <translation>Start of rung</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>İleri Al</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Proje kadyet</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Konnektör / Satır sil</source>
        <translation>Delete connector / rung</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Etiket ekle</source>
        <translation>Add label</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Satır ekle</source>
        <translation>Insert rung</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>PLC Run</source>
        <translation>PLC run</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>PLC Stop</source>
        <translation>PLC stop</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Program yükle</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Online link Aç/Kapat</source>
        <translation>Online link on/off</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Offline simülasyon Aç/Kapat</source>
        <translation>Offline simulation on/off</translation>
    </message>
    <message>
        <source>Yeni</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Cihazlar</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kaydedilmemiş projeler var, kaydedilsin mi?</source>
        <translation>There are unsaved projects, save them?</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KYB PLC dosyaları (*.zpr)</source>
        <translation>KYB PLC files (*.zpr)</translation>
    </message>
    <message>
        <source>KYB Backup dosyaları (*.zvb)</source>
        <translation>KYB backup files (*.zvb)</translation>
    </message>
    <message>
        <source>Bu isimde bir proje zaten var: </source>
        <translation>A project of this name already exists: </translation>
    </message>
    <message>
        <source>Proje kaydedilsin mi?</source>
        <translation>Save the project?</translation>
    </message>
    <message>
        <source>Geri yükleme yapılamadı; %1 projesi kendi dosyasından yeniden açıldı.</source>
        <translation>The upload failed; the project %1 was opened again from its own file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; projesi: %2</source>
        <translation>Project &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 bozuk</source>
        <translation>%1 is damaged</translation>
    </message>
    <message>
        <source>%1 yok</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>Genel ayarlar okunamadı: %1 (%2)</source>
        <translation>The general settings could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>Dil dosyası okunamadı: %1 (%2)</source>
        <translation>The language file could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>Son projeler listesi okunamadı: %1 (%2)</source>
        <translation>The list of recent projects could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>Tema dosyası okunamadı: %1</source>
        <translation>A file of the theme could not be read: %1</translation>
    </message>
    <message>
        <source>Cihaz listesi okunamadı: %1 (%2)</source>
        <translation>The device list could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>Bu kurtarma dosyası başka bir Lumera penceresinde açık: %1</source>
        <translation>This recovery file is open in another Lumera window: %1</translation>
    </message>
    <message>
        <source>Kurtarma dosyası açılamadı: %1 (%2)</source>
        <translation>The recovery file could not be opened: %1 (%2)</translation>
    </message>
    <message>
        <source>Bu projenin bir kurtarma dosyası başka bir Lumera penceresinde açık: %1</source>
        <translation>A recovery file of this project is open in another Lumera window: %1</translation>
    </message>
    <message>
        <source>bir sekme onu açık tutuyor</source>
        <translation>a tab holds it open</translation>
    </message>
    <message>
        <source>Kurtarma dosyası silinemedi: %1</source>
        <translation>The recovery file could not be deleted: %1</translation>
    </message>
    <message>
        <source>Bu kopyanın PLC&apos;de çalışan programla aynı olduğu doğrulanamadı</source>
        <translation>This copy could not be checked against the program running in the PLC</translation>
    </message>
    <message>
        <source>Kopyanın programı derlenemedi: %1</source>
        <translation>The copy&apos;s program could not be built: %1</translation>
    </message>
    <message>
        <source>Bu kopya PLC&apos;de çalışan programla aynı değil</source>
        <translation>This copy is not the program running in the PLC</translation>
    </message>
    <message>
        <source>PLC&apos;deki programın sağlaması %1, bu kopyanın programınınki %2.</source>
        <translation>The checksum of the program in the PLC is %1, that of this copy&apos;s program %2.</translation>
    </message>
    <message>
        <source>Bu projenin bekleyen başka kurtarma dosyası da var: %1</source>
        <translation>This project has other recovery files waiting too: %1</translation>
    </message>
    <message>
        <source>Proje kaydedilmedi: %1.</source>
        <translation>The project was not saved: %1.</translation>
    </message>
    <message>
        <source>Program açık kaldı.</source>
        <translation>The program stays open.</translation>
    </message>
    <message>
        <source>Proje sekmesi açık kaldı.</source>
        <translation>The project&apos;s tab stays open.</translation>
    </message>
    <message>
        <source>Oturum kapanıyor</source>
        <translation>The session is ending</translation>
    </message>
    <message>
        <source>Kaydedilmemiş çalışma bir kurtarma dosyasına yazılamadı; oturum kapanırsa kaybolur.</source>
        <translation>Unsaved work could not be written to a recovery file; it is lost if the session ends.</translation>
    </message>
    <message>
        <source>&amp;Farklı kaydet</source>
        <translation>&amp;Save as</translation>
    </message>
    <message>
        <source>&amp;Kaydetmeden kapat</source>
        <translation>&amp;Close without saving</translation>
    </message>
    <message>
        <source>&amp;Oturumu kapatma</source>
        <translation>&amp;Keep the session</translation>
    </message>
    <message>
        <source>Program ayarları okunamadı: %1 (%2); kenara da alınamadı (%3): bu çalışmanın ayarları saklanmayacak</source>
        <translation>The program settings could not be read: %1 (%2); nor could they be put aside (%3): the settings of this run will not be kept</translation>
    </message>
    <message>
        <source>Program ayarları okunamadı: %1 (%2): yenisi açıldı, okunamayan dosya: %3</source>
        <translation>The program settings could not be read: %1 (%2): new settings were started, the unreadable file: %3</translation>
    </message>
    <message>
        <source>Tema dosyasının programa ait olmayan bir resmi alınmadı: %1</source>
        <translation>A picture of the theme file that is not the program&apos;s own was left out: %1</translation>
    </message>
    <message>
        <source>Yüklenen proje %1 dosyasına yazıldı; dosyanın önceki hali saklandı: %2</source>
        <translation>The uploaded project was written to %1; the file&apos;s earlier state was kept: %2</translation>
    </message>
    <message>
        <source>Program ayarları kaydedilemedi: %1: %2</source>
        <translation>The program settings could not be saved: %1: %2</translation>
    </message>
    <message>
        <source>Kapatmak için tıklayın.</source>
        <translation>Click to close.</translation>
    </message>
    <message>
        <source>Proje oluşturulamadı.</source>
        <translation>The project could not be created.</translation>
    </message>
    <message>
        <source>%1 (proje: %2)</source>
        <translation>%1 (project: %2)</translation>
    </message>
    <message>
        <source>Son projeler listesi kaydedilemedi:</source>
        <translation>The list of recent projects could not be saved:</translation>
    </message>
    <message>
        <source>Cihaz listesi kaydedilemedi:</source>
        <translation>The device list could not be saved:</translation>
    </message>
    <message>
        <source>Proje klasörü oluşturulamadı:</source>
        <translation>The project folder could not be created:</translation>
    </message>
    <message>
        <source>Yüklenen proje kaydedildi: %1</source>
        <translation>Uploaded project saved: %1</translation>
    </message>
    <message>
        <source>dosyanın önceki hali saklandı: %1</source>
        <translation>the file as it was before is kept: %1</translation>
    </message>
    <message>
        <source>&amp;Yine de kapat</source>
        <translation>&amp;Close anyway</translation>
    </message>
    <message>
        <source>Cihaz kartlarında gönderilmemiş giriş var:
%1
Program kapanırsa bunlar kaybolur; yine de kapatılsın mı?</source>
        <translation>Device cards hold entries not yet sent:
%1
They are lost if the program closes; close anyway?</translation>
    </message>
    <message>
        <source>Cihaz kartlarında gönderilmemiş giriş var:
%1
Proje sekmesi kapanırsa bunlar kaybolur; yine de kapatılsın mı?</source>
        <translation>Device cards hold entries not yet sent:
%1
They are lost if the project tab closes; close anyway?</translation>
    </message>
    <message>
        <source>Cihaz kartlarında gönderilmemiş giriş var:
%1
Sekme kapanırsa bunlar kaybolur; yine de kapatılsın mı?</source>
        <translation>Device cards hold entries not yet sent:
%1
They are lost if the tab closes; close anyway?</translation>
    </message>
    <message>
        <source>Cihaz kartlarında gönderilmemiş giriş var; oturum kapanırsa kaybolur.</source>
        <translation>Device cards hold entries not yet sent; they are lost if the session ends.</translation>
    </message>
</context>
<context>
    <name>lumera::NumberProperty</name>
    <message>
        <source>Operand :</source>
        <translation>Operand :</translation>
    </message>
    <message>
        <source>En Düşük Giriş Değeri :</source>
        <translation>Lowest input value :</translation>
    </message>
    <message>
        <source>En Yüksek Giriş Değeri :</source>
        <translation>Highest input value :</translation>
    </message>
    <message>
        <source>İkilik</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Onluk</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Onaltılık</source>
        <translation>Hexadecimal</translation>
    </message>
</context>
<context>
    <name>lumera::PLCComm</name>
    <message>
        <source>PLC bağlantıyı kapattı</source>
        <translation>The PLC closed the connection</translation>
    </message>
</context>
<context>
    <name>lumera::ParametreWidget</name>
    <message>
        <source>Fonksiyon parametreleri</source>
        <translation>Function parameters</translation>
    </message>
    <message>
        <source>Parametre</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Veri tipi</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adında tanımlı bir operand yok.</source>
        <translation>No operand named &quot;%1&quot; is declared.</translation>
    </message>
</context>
<context>
    <name>lumera::PictureMeasure</name>
    <message>
        <source>yazıları açılınca %1 MB tutabilir, bir resmin yazıları en çok %2 MB olur</source>
        <translation>its texts can take %1 MB when expanded, a picture&apos;s texts take at most %2 MB</translation>
    </message>
    <message>
        <source>çok fazla işaret taşıyor, bir JPEG en çok %1 işaret taşır</source>
        <translation>carries too many markers, a JPEG carries at most %1 markers</translation>
    </message>
    <message>
        <source>çok fazla taraması var, bir JPEG en çok %1 taramayla okunur</source>
        <translation>has too many scans, a JPEG is read with at most %1 scans</translation>
    </message>
    <message>
        <source>%1 resim tutuyor, bir simge dosyası en çok %2 resim tutar</source>
        <translation>holds %1 pictures, an icon file holds at most %2 pictures</translation>
    </message>
</context>
<context>
    <name>lumera::RegularFile</name>
    <message>
        <source>böyle bir dosya yok</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>bir klasör, dosya değil</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>bir dosya değil: bir aygıt, boru ya da soket</source>
        <translation>not a file: a device, pipe or socket</translation>
    </message>
</context>
<context>
    <name>lumera::SafeSaveFile</name>
    <message>
        <source>dosyanın her baytı yazılamadı</source>
        <translation>not every byte of the file could be written</translation>
    </message>
    <message>
        <source>dosya yazılmadı</source>
        <translation>the file was not written</translation>
    </message>
    <message>
        <source>dosya yazmak için açılamadı</source>
        <translation>the file could not be opened for writing</translation>
    </message>
    <message>
        <source>ad bu klasör için çok uzun: dosya yanında adından uzun geçici bir adla yazılır; dosyanın adı burada en çok %1 bayt olabilir, bu ad %2 bayt (Türkçe harfler ikişer bayt sayılır)</source>
        <translation>name too long for this folder: the file is written beside it under a temporary name longer than its own; here the file&apos;s name may have at most %1 bytes, this name has %2 bytes (Turkish letters count two bytes each)</translation>
    </message>
</context>
<context>
    <name>lumera::SceneWidget</name>
    <message>
        <source>Projenin ekran tasarımı, kullanmakta olduğunuz Lumera sürümünden daha yeni bir sürümle oluşturulmuş. Lütfen Lumera sürümünüzü güncelleyiniz.</source>
        <translation>The project&apos;s screen design was made with a newer version than the Lumera you are using. Please update Lumera.</translation>
    </message>
    <message>
        <source>Projenin ekran tasarımı okunamadı: proje dosyası hasarlı.</source>
        <translation>The project&apos;s screen design could not be read: the project file is damaged.</translation>
    </message>
    <message>
        <source>Hizala</source>
        <translation>Align</translation>
    </message>
</context>
<context>
    <name>lumera::SettingsStore</name>
    <message>
        <source>dosyanın her baytı yazılamadı</source>
        <translation>not every byte of the file could be written</translation>
    </message>
    <message>
        <source>her ayar dosyanın metnine konamadı</source>
        <translation>not every setting could be put into the file&apos;s text</translation>
    </message>
    <message>
        <source>ayar dosyası okunamadı</source>
        <translation>the settings file could not be read</translation>
    </message>
    <message>
        <source>ayar dosyası yazılamadı</source>
        <translation>the settings file could not be written</translation>
    </message>
</context>
<context>
    <name>lumera::ShippedData</name>
    <message>
        <source>klasör oluşturulamadı</source>
        <translation>the folder could not be created</translation>
    </message>
    <message>
        <source>Programın bir dosyası veri klasörüne kurulamadı: %1</source>
        <translation>A program file could not be installed in the data folder: %1</translation>
    </message>
    <message>
        <source>Programın %1 dosyası veri klasörüne kurulamadı, ilki: %2</source>
        <translation>%1 program files could not be installed in the data folder, the first: %2</translation>
    </message>
    <message>
        <source>%1 bozuktu: programınki kuruldu, okunabilen seçimleriniz korundu, bozuk dosya: %2</source>
        <translation>%1 was damaged and the program&apos;s own was put in its place, with the choices that could be read; the damaged file: %2</translation>
    </message>
    <message>
        <source>%1 okunamadı (%2): programınki kuruldu, okunamayan dosya: %3</source>
        <translation>%1 could not be read (%2) and the program&apos;s own was put in its place; the file that could not be read: %3</translation>
    </message>
    <message numerus="yes">
        <source>Veri klasöründe %n program dosyası bu sürümünkiyle değiştirildi, eskileri: %1</source>
        <translation>
            <numerusform>%n program file in the data folder was replaced with this version&apos;s, the earlier one: %1</numerusform>
            <numerusform>%n program files in the data folder were replaced with this version&apos;s, the earlier ones: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumera::SystemReason</name>
    <message>
        <source>Diskte boş yer kalmadı</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk kotası doldu</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Disk salt okunur</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Erişim izni yok</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>İşleme izin verilmedi</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Böyle bir dosya ya da klasör yok</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Dosya çok büyük</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Giriş/çıkış hatası</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Bu bir klasör</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Yolun bir parçası klasör değil</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Dosya zaten var</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Klasör boş değil</source>
        <translation>Directory not empty</translation>
    </message>
    <message>
        <source>Dosya adı çok uzun</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Çok fazla açık dosya</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Sistemde çok fazla açık dosya</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>Aygıt ya da kaynak meşgul</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Dosya çalışan bir programca kullanılıyor</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Başka bir diske taşınamaz</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>Bağlantılar kendi içine dönüyor</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Bellek yetmiyor</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>Böyle bir aygıt yok</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Böyle bir aygıt ya da adres yok</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Bu işlem burada yapılamıyor</source>
        <translation>Operation not supported</translation>
    </message>
</context>
<context>
    <name>lumera::TextDelegate</name>
    <message>
        <source>&quot;%1&quot; başka bir satırda var; her satırın adı başka olmalıdır.</source>
        <translation>&quot;%1&quot; is on another row already; each row needs a name of its own.</translation>
    </message>
</context>
<context>
    <name>lumera::TextProperty</name>
    <message>
        <source>Sol</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Sağ</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Merkez</source>
        <translation>Centre</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_60p</name>
    <message>
        <source>0.Kanal Voltaj</source>
        <translation>Channel 0 voltage</translation>
    </message>
    <message>
        <source>0.Kanal Akım</source>
        <translation>Channel 0 current</translation>
    </message>
    <message>
        <source>1.Kanal Voltaj</source>
        <translation>Channel 1 voltage</translation>
    </message>
    <message>
        <source>1.Kanal Akım</source>
        <translation>Channel 1 current</translation>
    </message>
    <message>
        <source>2.Kanal Voltaj</source>
        <translation>Channel 2 voltage</translation>
    </message>
    <message>
        <source>2.Kanal Akım</source>
        <translation>Channel 2 current</translation>
    </message>
    <message>
        <source>3 Faz Voltajlar</source>
        <translation>3-phase voltages</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Ölçüm değeri</source>
        <translation>Measured value</translation>
    </message>
    <message>
        <source>Alarm operandı</source>
        <translation>Alarm operand</translation>
    </message>
    <message>
        <source>Ölçüm filtresi</source>
        <translation>Measurement filter</translation>
    </message>
    <message>
        <source>Trafo oranı çarpanı</source>
        <translation>Transformer ratio factor</translation>
    </message>
    <message>
        <source>Min. skala</source>
        <translation>Min. scale</translation>
    </message>
    <message>
        <source>Max. Skala</source>
        <translation>Max. scale</translation>
    </message>
    <message>
        <source>Faz 1 Voltaj</source>
        <translation>Phase 1 voltage</translation>
    </message>
    <message>
        <source>Faz 2 Voltaj</source>
        <translation>Phase 2 voltage</translation>
    </message>
    <message>
        <source>Faz 3 Voltaj</source>
        <translation>Phase 3 voltage</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_DeviceObject</name>
    <message>
        <source>%1 / %2 bayt yazılabildi</source>
        <translation>%1 / %2 bytes could be written</translation>
    </message>
    <message>
        <source>okunurken boyu değişti (%1 / %2 bayt)</source>
        <translation>its size changed while it was read (%1 / %2 bytes)</translation>
    </message>
    <message>
        <source>Bağlantı şifresi yanlış: PLC şifreyi kabul etmedi.</source>
        <translation>Wrong link password: the PLC did not accept the password.</translation>
    </message>
    <message>
        <source>Bağlantı koptu.</source>
        <translation>The connection was lost.</translation>
    </message>
    <message>
        <source>Bağlantı koptu: %1</source>
        <translation>The connection was lost: %1</translation>
    </message>
    <message>
        <source>PLC işlemi kabul etmedi: %1</source>
        <translation>The PLC refused the operation: %1</translation>
    </message>
    <message>
        <source>PLC cevap vermedi.</source>
        <translation>The PLC did not answer.</translation>
    </message>
    <message>
        <source>PLC bu dosya adını alamaz</source>
        <translation>The PLC cannot take this file name</translation>
    </message>
    <message>
        <source>Geri yükleme şifresi verilmedi: proje kopyası ortak koruma şifresiyle saklanıyor.</source>
        <translation>No upload password given: the project copy is kept under the common protection password.</translation>
    </message>
    <message>
        <source>PLC&apos;deki proje kopyası açılamadı: veri bozuk.</source>
        <translation>The project copy in the PLC could not be opened: the data is damaged.</translation>
    </message>
    <message>
        <source>Var olan dosyaların yerine yazılmadı; hiçbir dosya yazılmadı.</source>
        <translation>The existing files were not overwritten; no file was written.</translation>
    </message>
    <message>
        <source>İşlem kullanıcı tarafından durduruldu.</source>
        <translation>The user stopped the operation.</translation>
    </message>
    <message>
        <source>Uzak bağlantı üzerinden geri yükleme yapılamaz.</source>
        <translation>An upload cannot run over the remote link.</translation>
    </message>
    <message>
        <source>PLC&apos;de proje kopyası yok.</source>
        <translation>The PLC holds no copy of the project.</translation>
    </message>
    <message>
        <source>PLC&apos;nin cevabı anlaşılamadı.</source>
        <translation>The PLC&apos;s answer could not be understood.</translation>
    </message>
    <message>
        <source>paket dosyası bozuk ya da eksik.</source>
        <translation>the package file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>PLC&apos;nin cevabı anlaşılamadı: %1</source>
        <translation>The PLC&apos;s answer could not be understood: %1</translation>
    </message>
    <message>
        <source>Proje dosyası okunamadı; kopyası PLC&apos;ye gönderilmedi.</source>
        <translation>The project file could not be read; its copy was not sent to the PLC.</translation>
    </message>
    <message>
        <source>PLC kopyayı almadı: kendi kopyasını göndermeye başladı.</source>
        <translation>The PLC did not take the copy: it began sending its own.</translation>
    </message>
    <message>
        <source>Geri yükleme şifresi PLC&apos;ye gönderilemez: boşluk ya da kontrol karakteri içeriyor.</source>
        <translation>The upload password cannot be sent to the PLC: it holds a blank or a control character.</translation>
    </message>
    <message>
        <source>PLC&apos;ye bağlantı yok.</source>
        <translation>There is no connection to the PLC.</translation>
    </message>
    <message>
        <source>Bu bağlantı türüyle PLC&apos;ye ulaşılamaz.</source>
        <translation>The PLC cannot be reached with this connection type.</translation>
    </message>
    <message>
        <source>Uzak erişim ayarı yalnız PLC&apos;ye ağ üzerinden bağlıyken gönderilir.</source>
        <translation>The remote-access setting is sent only while the PLC is linked over the network.</translation>
    </message>
    <message>
        <source>PLC&apos;ye giden bir önceki komutun cevabı bekleniyor; komut gönderilmedi.</source>
        <translation>The answer to an earlier command to the PLC is still awaited; the command was not sent.</translation>
    </message>
    <message>
        <source>%1 dosyasının şimdiki hali saklanamadı: %2; yüklenen proje yazılmadı.</source>
        <translation>The current state of %1 could not be kept: %2; the uploaded project was not written.</translation>
    </message>
    <message>
        <source>PLC&apos;nin şimdiki durumu: RUN</source>
        <translation>The PLC&apos;s state now: RUN</translation>
    </message>
    <message>
        <source>PLC&apos;nin şimdiki durumu: STOP</source>
        <translation>The PLC&apos;s state now: STOP</translation>
    </message>
    <message>
        <source>PLC&apos;nin şimdiki durumu: donanım eşleşme hatası</source>
        <translation>The PLC&apos;s state now: hardware mismatch</translation>
    </message>
    <message>
        <source>PLC&apos;nin cevabında çalışma durumu yok.</source>
        <translation>The PLC&apos;s answer holds no run state.</translation>
    </message>
    <message>
        <source>PLC&apos;nin şimdiki durumu okunamadı: %1</source>
        <translation>The PLC&apos;s state now could not be read: %1</translation>
    </message>
    <message>
        <source>Bağlantı kurulamadı: %1</source>
        <translation>No connection could be made: %1</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_LadderProjeTabItem</name>
    <message>
        <source>Özellikler</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Konfigürasyon</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Parametreler</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Operandlar</source>
        <translation>Operands</translation>
    </message>
    <message>
        <source>Cihazlar</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Ekran</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Küme</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>tanımları</source>
        <translation>definitions</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>ayarları</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>İzleme</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Bul</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Komut</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Ayar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>İleri Al</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Öne getir</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Geriye gönder</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Grupla</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Grup çöz</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Yukarı hizala</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Aşağı hizala</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Sola hizala</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Sağa hizala</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Yeni sayfa ekle</source>
        <translation>Add a new page</translation>
    </message>
    <message>
        <source>Sayfa sil</source>
        <translation>Delete page</translation>
    </message>
    <message>
        <source>Ekranın bir adı olmalıdır: ekranlar birbirine adlarıyla bağlanır.</source>
        <translation>A screen needs a name: screens link to each other by name.</translation>
    </message>
    <message>
        <source>%1 adında bir ekran zaten var: ekranlar birbirine adlarıyla bağlanır.</source>
        <translation>A screen named %1 already exists: screens link to each other by name.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_NumericEditor</name>
    <message>
        <source>Bu hücreye yalnız tam sayı yazılabilir!</source>
        <translation>Only a whole number can be written into this cell!</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_OprTabloWidget</name>
    <message>
        <source>Dosya oluşturulamadı!</source>
        <translation>The file could not be created!</translation>
    </message>
    <message>
        <source>Dosyada tanımlı operand bulunamadı!</source>
        <translation>No operand defined in the file was found!</translation>
    </message>
    <message>
        <source>Bazı operandlar alınamadı, hata listesini kontrol ediniz!</source>
        <translation>Some operands could not be taken, check the error list!</translation>
    </message>
    <message>
        <source>Aynı isimli operandlar var. Farklı olanlar dosyadan alındı</source>
        <translation>There are operands of the same name. Those that differ were taken from the file</translation>
    </message>
    <message>
        <source>Operandlar başarı ile dosyadan alındı.</source>
        <translation>The operands were taken from the file.</translation>
    </message>
    <message>
        <source>Kopya sayısı</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>Çoğaltılacak adedi giriniz</source>
        <translation>Enter the number of copies to make</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Veri tipi</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Açılış
değeri</source>
        <translation>Power-on
value</translation>
    </message>
    <message>
        <source>Kalıcı
hafıza</source>
        <translation>Retentive
memory</translation>
    </message>
    <message>
        <source>ModBus</source>
        <translation>ModBus</translation>
    </message>
    <message>
        <source>Modbus
Adresi</source>
        <translation>Modbus
address</translation>
    </message>
    <message>
        <source>Değerler</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Kullanılma
Adedi</source>
        <translation>Times
used</translation>
    </message>
    <message>
        <source>Operand proje içinde kullanılmış. Yeni değişken tipinin uyumsuzluk çıkarabileceğini kontrol ediniz!</source>
        <translation>The operand is used in the project. Check that the new variable type does not cause a mismatch!</translation>
    </message>
    <message>
        <source>Bu veri tipinin Modbus adresleri dolu!</source>
        <translation>The Modbus addresses of this data type are all taken!</translation>
    </message>
    <message>
        <source>Girilen değer numerik değil!</source>
        <translation>The value entered is not numeric!</translation>
    </message>
    <message>
        <source>Adres aralık dışında veya aynısı kullanılmış!</source>
        <translation>The address is out of range or already used!</translation>
    </message>
    <message>
        <source>Adresin aynısı başka değişkende kullanılmış!</source>
        <translation>The same address is used by another variable!</translation>
    </message>
    <message>
        <source>Adres Problem!</source>
        <translation>Address problem!</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Operand dosyası bozuk, hiçbir operand alınmadı: %1 (%2).</source>
        <translation>The operand file is damaged, no operand was taken: %1 (%2).</translation>
    </message>
    <message>
        <source>Önce ModBus kutusunu işaretleyiniz: operandın Modbus adresi yok.</source>
        <translation>Tick the ModBus box first: the operand has no Modbus address.</translation>
    </message>
    <message>
        <source>Operandlar dosyaya yazıldı: %1</source>
        <translation>The operands were written to the file: %1</translation>
    </message>
    <message>
        <source>KYB PLC veri dosyaları (*.zdq)</source>
        <translation>KYB PLC data files (*.zdq)</translation>
    </message>
    <message>
        <source>Excel dosyaları (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>%1 dizisinin elemanları da %2 tipine çevrildi: %3.</source>
        <translation>The elements of the array %1 were changed to type %2 too: %3.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_WidgetMesaj</name>
    <message>
        <source>Statik metin</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>On/Off metin</source>
        <translation>On/Off text</translation>
    </message>
    <message>
        <source>Değişken metin</source>
        <translation>Variable text</translation>
    </message>
    <message>
        <source>Sayısal değişken</source>
        <translation>Numeric variable</translation>
    </message>
    <message>
        <source>Kontrol karakteri</source>
        <translation>Control character</translation>
    </message>
    <message>
        <source>Küme text</source>
        <translation>Group text</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_about</name>
    <message>
        <source>Sürüm %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_adresform4</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Kalıcı</source>
        <translation>Retentive</translation>
    </message>
    <message>
        <source>Değişken adı</source>
        <translation>Variable name</translation>
    </message>
    <message>
        <source>Enerilenme değeri</source>
        <translation>Power-on value</translation>
    </message>
    <message>
        <source>Modbus adresi</source>
        <translation>Modbus address</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>geçersiz değişken adı</source>
        <translation>invalid variable name</translation>
    </message>
    <message>
        <source>%1 dizi olarak tanımlanmamış</source>
        <translation>%1 is not defined as an array</translation>
    </message>
    <message>
        <source>indis %1 dizinin dışında (dizi boyutu %2)</source>
        <translation>index %1 lies outside the array (array size %2)</translation>
    </message>
    <message>
        <source>indis olarak kullanılan %1 tanımlı değil</source>
        <translation>%1, used as an index, is not defined</translation>
    </message>
    <message>
        <source>dizi elemanı dizinin veri tipini alır (%1)</source>
        <translation>an array element takes the array&apos;s data type (%1)</translation>
    </message>
    <message>
        <source>geçerli bir değişken adı ya da sabit değil</source>
        <translation>not a valid variable name or constant</translation>
    </message>
    <message>
        <source>bu operand sabit alamaz</source>
        <translation>this operand cannot take a constant</translation>
    </message>
    <message>
        <source>bu operand yalnız sabit alır</source>
        <translation>this operand takes only a constant</translation>
    </message>
    <message>
        <source>üslü sabit yalnız Real alan bir girişe yazılabilir</source>
        <translation>a constant with an exponent can only be written to an input that takes Real</translation>
    </message>
    <message>
        <source>sabit bir Real&apos;e sığmıyor (en fazla ±3.4e38)</source>
        <translation>the constant does not fit in a Real (at most ±3.4e38)</translation>
    </message>
    <message>
        <source>sabit 64 bitlik bir tam sayıya sığmıyor</source>
        <translation>the constant does not fit in a 64-bit integer</translation>
    </message>
    <message>
        <source>başka bir alt programın yerel değişkeni</source>
        <translation>a local variable of another sub-program</translation>
    </message>
    <message>
        <source>Enerjilenme değeri</source>
        <translation>Power-on value</translation>
    </message>
    <message>
        <source>adres aralık dışında</source>
        <translation>the address is out of range</translation>
    </message>
    <message>
        <source>adres başka bir değişkende kullanılıyor</source>
        <translation>the address is used by another variable</translation>
    </message>
    <message>
        <source>sabit süre en fazla %1 olabilir</source>
        <translation>a constant time can be at most %1</translation>
    </message>
    <message>
        <source>Var olan bir operandın tipi, kalıcılığı ve enerjilenme değeri &quot;Operandlar&quot; sayfasında değiştirilir.</source>
        <translation>The type, the retentive flag and the power-on value of an existing operand are changed on the &quot;Operands&quot; page.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_analogModul</name>
    <message>
        <source>Analog Giriş 0.Kanal</source>
        <translation>Analog input channel 0</translation>
    </message>
    <message>
        <source>Analog Giriş 1.Kanal</source>
        <translation>Analog input channel 1</translation>
    </message>
    <message>
        <source>Analog Giriş 2.Kanal</source>
        <translation>Analog input channel 2</translation>
    </message>
    <message>
        <source>Analog Giriş 3.Kanal</source>
        <translation>Analog input channel 3</translation>
    </message>
    <message>
        <source>Analog Çıkış 0.Kanal</source>
        <translation>Analog output channel 0</translation>
    </message>
    <message>
        <source>Analog Çıkış 1.Kanal</source>
        <translation>Analog output channel 1</translation>
    </message>
    <message>
        <source>Analog Çıkış 2.Kanal</source>
        <translation>Analog output channel 2</translation>
    </message>
    <message>
        <source>Analog Çıkış 3.Kanal</source>
        <translation>Analog output channel 3</translation>
    </message>
    <message>
        <source>Analog Çıkış 4.Kanal</source>
        <translation>Analog output channel 4</translation>
    </message>
    <message>
        <source>Analog Çıkış 5.Kanal</source>
        <translation>Analog output channel 5</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Analog giriş tipi</source>
        <translation>Analog input type</translation>
    </message>
    <message>
        <source>Analog çıkış tipi</source>
        <translation>Analog output type</translation>
    </message>
    <message>
        <source>Analog giriş değeri</source>
        <translation>Analog input value</translation>
    </message>
    <message>
        <source>Giriş filtresi</source>
        <translation>Input filter</translation>
    </message>
    <message>
        <source>Minimum skala</source>
        <translation>Minimum scale</translation>
    </message>
    <message>
        <source>Maksimum skala</source>
        <translation>Maximum scale</translation>
    </message>
    <message>
        <source>Giriş durumu</source>
        <translation>Input status</translation>
    </message>
    <message>
        <source>Analog çıkış değeri</source>
        <translation>Analog output value</translation>
    </message>
    <message>
        <source>Çıkış filtresi</source>
        <translation>Output filter</translation>
    </message>
    <message>
        <source>%1: analog giriş %2. kanalın tipi &quot;%3&quot; tanınmıyor.</source>
        <translation>%1: the type &quot;%3&quot; of analog input channel %2 is not known.</translation>
    </message>
    <message>
        <source>%1: analog çıkış %2. kanalın tipi &quot;%3&quot; tanınmıyor.</source>
        <translation>%1: the type &quot;%3&quot; of analog output channel %2 is not known.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_buildPipeline</name>
    <message>
        <source>Derleme 1 hatası!</source>
        <translation>Compile 1 error!</translation>
    </message>
    <message>
        <source>Derleme 2 hatası!</source>
        <translation>Compile 2 error!</translation>
    </message>
    <message>
        <source>Link hatası!</source>
        <translation>Link error!</translation>
    </message>
    <message>
        <source>PLC derleme1 hatası!</source>
        <translation>PLC compile 1 error!</translation>
    </message>
    <message>
        <source>PLC derleme2 hatası!</source>
        <translation>PLC compile 2 error!</translation>
    </message>
    <message>
        <source>PLC Link hatası!</source>
        <translation>PLC link error!</translation>
    </message>
    <message>
        <source>Derleyici klasörü hazırlanamadı: %1</source>
        <translation>The compiler folder could not be prepared: %1</translation>
    </message>
    <message>
        <source>Bir derleme ya da yükleme sürüyor; bitince tekrar deneyiniz.</source>
        <translation>A build or download is running; try again when it has finished.</translation>
    </message>
    <message>
        <source>Donanım yapılandırmasında CPU yok: program derlenemez!</source>
        <translation>The hardware configuration has no CPU: the program cannot be built!</translation>
    </message>
    <message>
        <source>Bu CPU tipi için derleyici yok: %1</source>
        <translation>There is no compiler for this CPU type: %1</translation>
    </message>
    <message>
        <source>Kalıcı operand adedi :</source>
        <translation>Number of retentive operands :</translation>
    </message>
    <message>
        <source>, en fazla </source>
        <translation>, at most </translation>
    </message>
    <message>
        <source> olabilir.</source>
        <translation> allowed.</translation>
    </message>
    <message>
        <source>Derleyici hatası: </source>
        <translation>Compiler error: </translation>
    </message>
    <message>
        <source>Program derleniyor..</source>
        <translation>Building the program..</translation>
    </message>
    <message>
        <source>Eksik parametre girişi, hata listesini kontrol ediniz!!</source>
        <translation>Missing parameter input, check the error list!!</translation>
    </message>
    <message>
        <source>Derleme hatası, hata listesini kontrol ediniz!</source>
        <translation>Build error, check the error list!</translation>
    </message>
    <message>
        <source>Derleme hatası!</source>
        <translation>Build error!</translation>
    </message>
    <message>
        <source>&quot; bulunamadı!</source>
        <translation>&quot; not found!</translation>
    </message>
    <message>
        <source>Derleme dosyası yazılamadı: %1 (%2)</source>
        <translation>The build file could not be written: %1 (%2)</translation>
    </message>
    <message>
        <source>Eksik parametre girişi!</source>
        <translation>Missing parameter input!</translation>
    </message>
    <message>
        <source>Link modunda işlem gerçekleştirilemez!</source>
        <translation>This cannot be done in link mode!</translation>
    </message>
    <message>
        <source>Program derlenemedi: derlenmiş dosya yazılmadı!</source>
        <translation>The program could not be built: no compiled file was written!</translation>
    </message>
    <message>
        <source>Simülatör derlenemedi: bilgisayarda PC derleyicisi (gcc) bulunamadı. Çevrimdışı simülasyon için gcc kurulu olmalıdır.</source>
        <translation>The simulator could not be built: no PC compiler (gcc) was found on this computer. The offline simulation needs gcc installed.</translation>
    </message>
    <message>
        <source>Derleme hatası</source>
        <translation>Build error</translation>
    </message>
    <message>
        <source>Link hatası</source>
        <translation>Link error</translation>
    </message>
    <message>
        <source>Simülatör başlatılamadı: program %1 saniye içinde açılmadı.</source>
        <translation>The simulator could not be started: the program did not open within %1 seconds.</translation>
    </message>
    <message>
        <source>Simülatör başlatılamadı: derlenen program bu bilgisayarda çalıştırılamıyor (%1).</source>
        <translation>The simulator could not be started: the built program cannot run on this computer (%1).</translation>
    </message>
    <message>
        <source>Simülatör başlatılamadı: simülasyon belleği bu bilgisayarda ayrılamadı (paylaşılan bellek açılamadı ya da 2 GB altında yer yok).</source>
        <translation>The simulator could not be started: the simulation memory could not be set aside on this computer (the shared memory could not be opened or there is no room below 2 GB).</translation>
    </message>
    <message>
        <source>Simülatör başlatılamadı: program düşük adreslere bağlanmamış (derleyici -no-pie seçeneğini desteklemiyor olabilir).</source>
        <translation>The simulator could not be started: the program is not linked at low addresses (the compiler may not support the -no-pie option).</translation>
    </message>
    <message>
        <source>C Kodu problem (Sıfıra bölme, yanlış pointer kullanımı vs!)</source>
        <translation>C code problem (division by zero, wrong pointer use etc.!)</translation>
    </message>
    <message>
        <source>USB Disk üzerinde işlem yapılamıyor!</source>
        <translation>Nothing can be done on the USB disk!</translation>
    </message>
    <message>
        <source>Diskteki önceki güncelleme klasörü olduğu gibi duruyor.</source>
        <translation>The earlier update folder on the disk is left as it was.</translation>
    </message>
    <message>
        <source>Diske güncelleme klasörü yazılmadı.</source>
        <translation>No update folder was written to the disk.</translation>
    </message>
    <message>
        <source>Disk kullanılamıyor!</source>
        <translation>The disk cannot be used!</translation>
    </message>
    <message>
        <source>Seçili disk FAT32&apos;ye göre formatlanmış olmalıdır!. Şu anki biçim : </source>
        <translation>The chosen disk must be formatted as FAT32!. Current format : </translation>
    </message>
    <message>
        <source>Bu CPU için USB güncelleme klasörü hazırlanamaz!</source>
        <translation>No USB update folder can be prepared for this CPU!</translation>
    </message>
    <message>
        <source>Firmware dosyası bulunamadı: %1</source>
        <translation>Firmware file not found: %1</translation>
    </message>
    <message>
        <source>Bootloader dosyası bulunamadı: %1</source>
        <translation>Bootloader file not found: %1</translation>
    </message>
    <message>
        <source>Üreticinin dosyasını şu klasöre koyunuz:</source>
        <translation>Put the maker&apos;s file in this folder:</translation>
    </message>
    <message>
        <source>Dosya bulunamadı: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Kripto hatası!</source>
        <translation>Encryption error!</translation>
    </message>
    <message>
        <source>&quot;update&quot; bir klasör değil</source>
        <translation>&quot;update&quot; is not a folder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; projesinin derlemesi sürüyor; bitince tekrar deneyiniz.</source>
        <translation>The build of project &quot;%1&quot; is running; try again when it has finished.</translation>
    </message>
    <message>
        <source>Derleyici hatası: C alt programı &quot;%1&quot;, satır %2: %3</source>
        <translation>Compiler error: C sub-program &quot;%1&quot;, line %2: %3</translation>
    </message>
    <message>
        <source>Derleyici hatası: %1: %2 (ladder.c:%3)</source>
        <translation>Compiler error: %1: %2 (ladder.c:%3)</translation>
    </message>
    <message>
        <source>Hata var, lütfen listeyi kontrol ediniz.</source>
        <translation>There are errors, please check the list.</translation>
    </message>
    <message>
        <source>Projenin programı derlenemedi.</source>
        <translation>The project&apos;s program could not be built.</translation>
    </message>
    <message>
        <source>Derlenmiş dosya yazılmadı:</source>
        <translation>The compiled file was not written:</translation>
    </message>
    <message>
        <source>Proje kaydedilmedi; pakette proje kopyası yok.</source>
        <translation>The project was not saved; the package holds no project copy.</translation>
    </message>
    <message>
        <source>proje dosyası okunamadı: %1</source>
        <translation>the project file could not be read: %1</translation>
    </message>
    <message>
        <source>dosya boş</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>bir bitmap dosyası değil</source>
        <translation>not a bitmap file</translation>
    </message>
    <message>
        <source>panel resmi okunamadı: %1</source>
        <translation>panel picture could not be read: %1</translation>
    </message>
    <message>
        <source>Derlenmiş dosya yazılamadı: %1 (%2)</source>
        <translation>The compiled file could not be written: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 saniye içinde bitmedi</source>
        <translation>did not end within %1 seconds</translation>
    </message>
    <message>
        <source>%1 çalıştırılamadı (%2)</source>
        <translation>%1 could not be run (%2)</translation>
    </message>
    <message>
        <source>kriptolu program yazılmadı</source>
        <translation>the encrypted program was not written</translation>
    </message>
    <message>
        <source>Derlenmiş dosya kaydedildi: %1</source>
        <translation>The compiled file was saved: %1</translation>
    </message>
    <message>
        <source>Takılı bir USB disk bulunamadı. Bir USB disk takıp &quot;USB Download&quot; düğmesine yeniden basınız; disk listede görününce seçip &quot;USB Drive hazırla&quot; ile devam ediniz.</source>
        <translation>No USB drive was found. Plug in a USB drive and press &quot;USB download&quot; again; once the drive shows in the list, choose it and go on with &quot;Prepare a USB drive&quot;.</translation>
    </message>
    <message>
        <source>Listede seçili USB disk artık takılı değil. &quot;USB Download&quot; düğmesine yeniden basıp listeyi yenileyiniz, sonra diski listeden seçiniz.</source>
        <translation>The USB drive chosen in the list is no longer plugged in. Press &quot;USB download&quot; again to refresh the list, then choose the drive in it.</translation>
    </message>
    <message>
        <source>Dosyalar başarıyla kopyalandı: %1</source>
        <translation>The files were copied: %1</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_commandLibraryFile</name>
    <message>
        <source>komut kütüphanesi değil: okunabilen bir öğesi yok</source>
        <translation>not a command library: it has no element that can be read</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_devicelist</name>
    <message>
        <source>Cihaz Ekle</source>
        <translation>Add device</translation>
    </message>
    <message>
        <source>Cihaz kartında gönderilmemiş giriş duruyor (kart yazılanı saklıyor): %1</source>
        <translation>A device card holds entries not yet sent (the card keeps what was typed): %1</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_dijitalModul</name>
    <message>
        <source>Dijital Girişler</source>
        <translation>Digital inputs</translation>
    </message>
    <message>
        <source>Dijital Çıkışlar</source>
        <translation>Digital outputs</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Giriş tipi</source>
        <translation>Input type</translation>
    </message>
    <message>
        <source>Giriş word değeri</source>
        <translation>Input word value</translation>
    </message>
    <message>
        <source>Çıkış word değeri</source>
        <translation>Output word value</translation>
    </message>
    <message>
        <source>OutWordHlp</source>
        <translation>OutWordHlp</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_editor</name>
    <message>
        <source>Web değer sunucusu %1 portunu açamadı (%2); web sayfaları bu projenin değerlerini okuyamaz.</source>
        <translation>The web value server could not open port %1 (%2); web pages cannot read this project&apos;s values.</translation>
    </message>
    <message>
        <source>Farklı kaydet</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Operand C programında kullanılmış: %1. C programındaki &quot;%2&quot; adını &quot;%3&quot; olarak değiştiriniz!</source>
        <translation>The operand is used in a C program: %1. Change the name &quot;%2&quot; to &quot;%3&quot; in the C program!</translation>
    </message>
    <message>
        <source>Derlenmiş dosya üret</source>
        <translation>Create compiled file</translation>
    </message>
    <message>
        <source> Küme:</source>
        <translation> Group:</translation>
    </message>
    <message>
        <source> C Alt Programı : </source>
        <translation> C sub-program : </translation>
    </message>
    <message>
        <source>Değiştirilen operand adedi:</source>
        <translation>Number of operands changed:</translation>
    </message>
    <message>
        <source>Kilitli alt programlarda değiştirilmeyen kullanım adedi:</source>
        <translation>Uses left unchanged in locked sub-programs:</translation>
    </message>
    <message>
        <source>Aranan operand bulunamadı!</source>
        <translation>The operand searched for was not found!</translation>
    </message>
    <message>
        <source>Context menu</source>
        <translation>Context menu</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Satır ekle</source>
        <translation>Insert rung</translation>
    </message>
    <message>
        <source>Satır sil</source>
        <translation>Delete rung</translation>
    </message>
    <message>
        <source>Etiket ekle</source>
        <translation>Add label</translation>
    </message>
    <message>
        <source>Geri al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>İleri al</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Komut değiştir</source>
        <translation>Change command</translation>
    </message>
    <message>
        <source>Cihaz</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>PLC bağlantısı kesildi, Link kapandı.</source>
        <translation>The PLC connection was lost, the link closed.</translation>
    </message>
    <message>
        <source>PLC bağlantısı kesildi, Link kapandı. Değerler artık PLC&apos;den okunmuyor.</source>
        <translation>The PLC connection was lost, the link closed. Values are no longer read from the PLC.</translation>
    </message>
    <message>
        <source>PLC çevrimdışı</source>
        <translation>PLC offline</translation>
    </message>
    <message>
        <source>Şifre hatalı!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>Yanlış PLC Mac adresi!</source>
        <translation>Wrong PLC MAC address!</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>PLC duruyor..</source>
        <translation>PLC stopped..</translation>
    </message>
    <message>
        <source>PLC duruyor.</source>
        <translation>PLC stopped.</translation>
    </message>
    <message>
        <source>PLC durdu..</source>
        <translation>PLC stopped..</translation>
    </message>
    <message>
        <source>PLC çalışıyor..</source>
        <translation>PLC running..</translation>
    </message>
    <message>
        <source>PLC çalışıyor</source>
        <translation>PLC running</translation>
    </message>
    <message>
        <source>PLC çalıştı..</source>
        <translation>PLC started..</translation>
    </message>
    <message>
        <source>Donanım eşleşme hata!</source>
        <translation>Hardware mismatch error!</translation>
    </message>
    <message>
        <source>Donanım eşleşme hatası. PLC duruyor.</source>
        <translation>Hardware mismatch error. The PLC is stopped.</translation>
    </message>
    <message>
        <source>Donanım eşleşme hatası!</source>
        <translation>Hardware mismatch error!</translation>
    </message>
    <message>
        <source>Program yüklendi.</source>
        <translation>Program downloaded.</translation>
    </message>
    <message>
        <source>Program yüklenemedi!!</source>
        <translation>The program could not be downloaded!!</translation>
    </message>
    <message>
        <source>Hafıza silindi..</source>
        <translation>Memory cleared..</translation>
    </message>
    <message>
        <source>Geri yükleme iptal edilmiş!</source>
        <translation>The upload was cancelled!</translation>
    </message>
    <message>
        <source>Geri yükleme OK</source>
        <translation>Upload OK</translation>
    </message>
    <message>
        <source>Upload File Write error!</source>
        <translation>Upload file write error!</translation>
    </message>
    <message>
        <source>Upload kompress error!</source>
        <translation>Upload decompression error!</translation>
    </message>
    <message>
        <source>Program uploading..</source>
        <translation>Program uploading..</translation>
    </message>
    <message>
        <source>HMI yüklendi..</source>
        <translation>HMI downloaded..</translation>
    </message>
    <message>
        <source>HMI yüklenemedi!!</source>
        <translation>The HMI could not be downloaded!!</translation>
    </message>
    <message>
        <source>HMI yükleniyor..</source>
        <translation>Downloading HMI..</translation>
    </message>
    <message>
        <source>Geri yükleme şifresi yanlış!</source>
        <translation>Wrong upload password!</translation>
    </message>
    <message>
        <source>Program yükleniyor..%</source>
        <translation>Downloading program..%</translation>
    </message>
    <message>
        <source>19x,296x serisi WQD desteklemez!</source>
        <translation>The 19x and 296x series do not support WQD!</translation>
    </message>
    <message>
        <source>Program derleniyor..</source>
        <translation>Building the program..</translation>
    </message>
    <message>
        <source>Eksik parametre! </source>
        <translation>Missing parameter! </translation>
    </message>
    <message>
        <source>Çevrimiçi bağlantı</source>
        <translation>Online link</translation>
    </message>
    <message>
        <source>PLC&apos;ye bağlantı yapınız..</source>
        <translation>Connect to the PLC..</translation>
    </message>
    <message>
        <source>Offline simulasyonu kapatınız!</source>
        <translation>Close the offline simulation!</translation>
    </message>
    <message>
        <source>Program PLC&apos;de çalışan ile uyuşmuyor, önce programı yükleyiniz..</source>
        <translation>The program does not match the one running in the PLC, download the program first..</translation>
    </message>
    <message>
        <source>PLC Stop konumunda. Önce Programı çalıştırınız..</source>
        <translation>The PLC is in Stop. Run the program first..</translation>
    </message>
    <message>
        <source>Öncelikle PLC cihazı bağlantı sağlayınız!</source>
        <translation>Connect a PLC device first!</translation>
    </message>
    <message>
        <source>Çevrimdışı simülasyon</source>
        <translation>Offline simulation</translation>
    </message>
    <message>
        <source>Online link modunu kapatınız..</source>
        <translation>Close the online link mode..</translation>
    </message>
    <message>
        <source>Konfigürasyon CPU modeli ile bağlı cihaz modeli uyuşmuyor!</source>
        <translation>The CPU model of the configuration does not match the model of the linked device!</translation>
    </message>
    <message>
        <source>Bağlı cihazın MAC adresi bir PLC&apos;ye ait değil, program yüklenmedi.</source>
        <translation>The MAC address of the linked device does not belong to a PLC, the program was not downloaded.</translation>
    </message>
    <message>
        <source>Program yükleniyor..</source>
        <translation>Downloading program..</translation>
    </message>
    <message>
        <source> bulunamadı!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Bu Bootloader için olması gereken minimum firmware numarası:</source>
        <translation>Lowest firmware number this bootloader needs:</translation>
    </message>
    <message>
        <source> Lütfen firmware&apos;yi güncelleyiniz!</source>
        <translation> Please update the firmware!</translation>
    </message>
    <message>
        <source>Bu Firmware için olması gereken minimum bootloader numarası:</source>
        <translation>Lowest bootloader number this firmware needs:</translation>
    </message>
    <message>
        <source> Lütfen bootloader&apos;ı güncelleyiniz!</source>
        <translation> Please update the bootloader!</translation>
    </message>
    <message>
        <source>Program PLC&apos;de çalışan ile uyuşuyor..</source>
        <translation>The program matches the one running in the PLC..</translation>
    </message>
    <message>
        <source>Program PLC&apos;de çalışan ile uyuşmuyor!</source>
        <translation>The program does not match the one running in the PLC!</translation>
    </message>
    <message>
        <source>Kyb connections(*.pdf)</source>
        <translation>Kyb connections (*.pdf)</translation>
    </message>
    <message>
        <source>Rapor yazıcıya gönderildi.</source>
        <translation>The report was sent to the printer.</translation>
    </message>
    <message>
        <source>Rapor yazdırılamadı!</source>
        <translation>The report could not be printed!</translation>
    </message>
    <message>
        <source>Proje kaydedilemedi!</source>
        <translation>The project could not be saved!</translation>
    </message>
    <message>
        <source>Link modunda işlem gerçekleştirilemez!</source>
        <translation>This cannot be done in link mode!</translation>
    </message>
    <message>
        <source>Bu proje eski bir versiyonun yedeği. Projeyi kaydetmek için farklı kaydet seçeneği ile adını değiştiriniz! (Proje kaydedilmedi!)</source>
        <translation>This project is a backup of an old version. To save the project, rename it with Save as! (The project was not saved!)</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Kaydedildi; adres listesi yazılamadı: %1</source>
        <translation>Saved; the address list could not be written: %1</translation>
    </message>
    <message>
        <source>dosya başı</source>
        <translation>file header</translation>
    </message>
    <message>
        <source>Bu proje kullanmakta olduğunuz Lumera editör programının daha güncel bir vesiyonu ile oluşturulmuş. Lütfen kullanmakta olduğunuz Lumera sürümünü güncelleyiniz.</source>
        <translation>This project was made with a newer version of the Lumera editor than the one you are using. Please update the Lumera you are using.</translation>
    </message>
    <message>
        <source>proje başlığı</source>
        <translation>project header</translation>
    </message>
    <message>
        <source>kalıcı değişkenler ve parametre bağlantıları</source>
        <translation>retentive variables and parameter bindings</translation>
    </message>
    <message>
        <source>proje numarası</source>
        <translation>project number</translation>
    </message>
    <message>
        <source>dil adı</source>
        <translation>language name</translation>
    </message>
    <message>
        <source>panel yazı kipi</source>
        <translation>panel text mode</translation>
    </message>
    <message>
        <source>Bu proje, bu sürümün henüz açamadığı bir bölüm içeriyor: &quot;%1&quot;. Proje açılmadı.</source>
        <translation>This project holds a part this version cannot open yet: &quot;%1&quot;. The project was not opened.</translation>
    </message>
    <message>
        <source>dosya sonu</source>
        <translation>end of file</translation>
    </message>
    <message>
        <source>operandlar</source>
        <translation>operands</translation>
    </message>
    <message>
        <source>Operand kaydı atlandı: %1. kaydın yer numarası 0-14999 dışında.</source>
        <translation>Operand record skipped: the slot number of record %1 lies outside 0-14999.</translation>
    </message>
    <message>
        <source>Operand kaydı atlandı: &quot;%1&quot;, %2 yer numarasını &quot;%3&quot; ile paylaşıyor.</source>
        <translation>Operand record skipped: &quot;%1&quot; shares slot number %2 with &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Panel ekranları</source>
        <translation>Panel screens</translation>
    </message>
    <message>
        <source>sayfalar</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>sayfa numarası %1</source>
        <translation>page number %1</translation>
    </message>
    <message>
        <source>C programları</source>
        <translation>C programs</translation>
    </message>
    <message>
        <source>C programı numarası %1</source>
        <translation>C program number %1</translation>
    </message>
    <message>
        <source>Link modunda komut ekleyemezsiniz!</source>
        <translation>You cannot add commands in link mode!</translation>
    </message>
    <message>
        <source>Bu ekranda ladder komutu ekleyemezsiniz!</source>
        <translation>You cannot add ladder commands on this screen!</translation>
    </message>
    <message>
        <source>Program yükle</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>PLC program doğrula</source>
        <translation>Verify PLC program</translation>
    </message>
    <message>
        <source>PLC Program çalış</source>
        <translation>Run PLC program</translation>
    </message>
    <message>
        <source>PLC Program dur</source>
        <translation>Stop PLC program</translation>
    </message>
    <message>
        <source>Bağlantıyı kes</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Hafıza&lt;-&gt;Dosya</source>
        <translation>Memory&lt;-&gt;File</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Etiket</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Alt programı dışa aktar</source>
        <translation>Export sub-program</translation>
    </message>
    <message>
        <source>Alt program içe aktar</source>
        <translation>Import sub-program</translation>
    </message>
    <message>
        <source>Alt program kaydedilemedi!!</source>
        <translation>The sub-program could not be saved!!</translation>
    </message>
    <message>
        <source>Bu alt program projeye zaten alınmış!</source>
        <translation>This sub-program is already in the project!</translation>
    </message>
    <message>
        <source>Alt program içinde kullanılan aynı isimli operand var:</source>
        <translation>An operand of the same name is used in the sub-program:</translation>
    </message>
    <message>
        <source>Projede alt programın operandlarına yer yok, içeri aktarılmadı!</source>
        <translation>The project has no room for the sub-program&apos;s operands, nothing was imported!</translation>
    </message>
    <message>
        <source>Link modunu kapatınız!</source>
        <translation>Close the link mode!</translation>
    </message>
    <message>
        <source>CPU Modülü tanımlanmamış!</source>
        <translation>No CPU module defined!</translation>
    </message>
    <message>
        <source>Alt program içeri aktarıldı</source>
        <translation>The sub-program was imported</translation>
    </message>
    <message>
        <source>Hatalı şifre!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>Alt program şifre kilidi devreye alındı. Lütfen şifrenizi not alınız!</source>
        <translation>The sub-program is locked with a password. Please take note of your password!</translation>
    </message>
    <message>
        <source>Alt program</source>
        <translation>Sub-program</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>İleri Al</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>USB Download</source>
        <translation>USB download</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>1:1 Ölçü</source>
        <translation>1:1 scale</translation>
    </message>
    <message>
        <source>Hizala</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Sırala</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>Dağıt</source>
        <translation>Distribute</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTMLServer</source>
        <translation>HTMLServer</translation>
    </message>
    <message>
        <source>QML</source>
        <translation>QML</translation>
    </message>
    <message>
        <source>Sık kullanılan komutlar</source>
        <translation>Favourite commands</translation>
    </message>
    <message>
        <source>Yeni bir alt program içe aktar</source>
        <translation>Import a new sub-program</translation>
    </message>
    <message>
        <source>Alt programı şifre ile kilitle</source>
        <translation>Lock the sub-program with a password</translation>
    </message>
    <message>
        <source>Alt program şifre kilidini aç</source>
        <translation>Unlock the sub-program&apos;s password</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Alt program şifre kilidi devre dışı bırakıldı!</source>
        <translation>The sub-program&apos;s password lock was removed!</translation>
    </message>
    <message>
        <source>Seçili alt programı ekle</source>
        <translation>Add the chosen sub-program</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Ad değiş</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Ladder programlar</source>
        <translation>Ladder programs</translation>
    </message>
    <message>
        <source>C Programı</source>
        <translation>C program</translation>
    </message>
    <message>
        <source>SCADA Sayfası</source>
        <translation>SCADA page</translation>
    </message>
    <message>
        <source>SCADA Konfigürasyonu</source>
        <translation>SCADA configuration</translation>
    </message>
    <message>
        <source>RLQ Ekranı</source>
        <translation>RLQ screen</translation>
    </message>
    <message>
        <source>Girilen isim uygun değil!</source>
        <translation>The name entered is not valid!</translation>
    </message>
    <message>
        <source>webconfig_</source>
        <translation>webconfig_</translation>
    </message>
    <message>
        <source>İsimde yalnız İngilizce harfler, rakamlar ve alt çizgi (_) olabilir.</source>
        <translation>A name can hold only English letters, digits and the underscore (_).</translation>
    </message>
    <message>
        <source>İsim rakamla başlayamaz.</source>
        <translation>A name cannot begin with a digit.</translation>
    </message>
    <message>
        <source>İsim tek karakter olamaz.</source>
        <translation>A name cannot be a single character.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ayrılmış bir kelimedir.</source>
        <translation>&quot;%1&quot; is a reserved word.</translation>
    </message>
    <message>
        <source>%1 ve içindekiler silinecek. Devam edilsin mi?</source>
        <translation>%1 and everything in it will be deleted. Go on?</translation>
    </message>
    <message>
        <source>Ana modülü silemezsiniz!</source>
        <translation>You cannot delete the main module!</translation>
    </message>
    <message>
        <source>Ana ekranı silemezsiniz!</source>
        <translation>You cannot delete the main screen!</translation>
    </message>
    <message>
        <source>Değişken değerlerini dosyaya yaz.</source>
        <translation>Write the variables&apos; values to a file.</translation>
    </message>
    <message>
        <source>Değişken değerlerini dosyadan oku.</source>
        <translation>Read the variables&apos; values from a file.</translation>
    </message>
    <message>
        <source>Değerler okunuyor...</source>
        <translation>Reading values...</translation>
    </message>
    <message>
        <source>PLC Hafızasından kalıcı operandlar okunuyor...</source>
        <translation>Reading the retentive operands from the PLC&apos;s memory...</translation>
    </message>
    <message>
        <source>Lütfen PLC&apos;ye bağlantı sağlayınız.</source>
        <translation>Please connect to the PLC.</translation>
    </message>
    <message>
        <source>PLC Online değil!</source>
        <translation>The PLC is not online!</translation>
    </message>
    <message>
        <source>Değerler PLC&apos;den okunamıyor!</source>
        <translation>The values cannot be read from the PLC!</translation>
    </message>
    <message>
        <source>Yan hücreyi değiştirmeyiniz!</source>
        <translation>Do not change the cell beside it!</translation>
    </message>
    <message>
        <source>Dosya oluşturulamıyor!</source>
        <translation>The file cannot be created!</translation>
    </message>
    <message>
        <source>Değerler PLC&apos;ye yazılmadı.</source>
        <translation>The values were not written to the PLC.</translation>
    </message>
    <message>
        <source>%1. satır</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>%1: projede bu isimde değer tutan bir operand yok</source>
        <translation>%1: no operand of this name holding a value is in the project</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; değeri %3 tipine uymuyor</source>
        <translation>%1: the value &quot;%2&quot; does not fit the type %3</translation>
    </message>
    <message>
        <source>Değerler PLC&apos;ye yazılamıyor!</source>
        <translation>The values cannot be written to the PLC!</translation>
    </message>
    <message>
        <source>Değerler PLC&apos;ye başarıyla yazıldı...</source>
        <translation>The values were written to the PLC...</translation>
    </message>
    <message>
        <source>Bazı satırlar PLC&apos;ye yazılmadı, hata listesini kontrol ediniz!</source>
        <translation>Some rows were not written to the PLC, check the error list!</translation>
    </message>
    <message>
        <source>HTML derleme hatası!</source>
        <translation>HTML build error!</translation>
    </message>
    <message>
        <source>Proje dosyası kaydedilmeden web sayfaları oluşturulamaz!</source>
        <translation>Web pages cannot be made before the project file is saved!</translation>
    </message>
    <message>
        <source>Scada konfigürasyonu Server tanımlanmamış!</source>
        <translation>No server is defined in the SCADA configuration!</translation>
    </message>
    <message>
        <source>Scada konfigürasyonunda en fazla %1 cihaz tanımlanabilir!</source>
        <translation>At most %1 devices can be defined in the SCADA configuration!</translation>
    </message>
    <message>
        <source>Web sayfalarının anahtar dosyası yazılamadı!</source>
        <translation>The key file of the web pages could not be written!</translation>
    </message>
    <message>
        <source>HTML klasörü hazırlanamadı!</source>
        <translation>The HTML folder could not be prepared!</translation>
    </message>
    <message>
        <source>Web sayfaları oluşturuldu: %1</source>
        <translation>Web pages created: %1</translation>
    </message>
    <message>
        <source>İlk sayfa tarayıcıda açılamadı: %1</source>
        <translation>The first page could not be opened in the browser: %1</translation>
    </message>
    <message>
        <source>Sayfa dosyası yazılamadı!</source>
        <translation>The page file could not be written!</translation>
    </message>
    <message>
        <source>Sayfa betikleri HTML klasörüne kopyalanamadı!</source>
        <translation>The page scripts could not be copied into the HTML folder!</translation>
    </message>
    <message>
        <source>Boş ekran ! :&quot;</source>
        <translation>The web page &quot;</translation>
    </message>
    <message>
        <source>&quot; oluşturulamadı.</source>
        <translation>&quot; is empty and was not created.</translation>
    </message>
    <message>
        <source>Ana sayfa tanımlanmamış! Scada sayfalarından bir tanesi Ana Sayfa olarak tanımlanmalıdır.</source>
        <translation>No main page defined! One of the SCADA pages must be defined as the main page.</translation>
    </message>
    <message>
        <source>Dosyalar servera yükleniyor..</source>
        <translation>Uploading the files to the server..</translation>
    </message>
    <message>
        <source>Tüm dosyalar servera başarıyla yüklendi</source>
        <translation>All files were uploaded to the server</translation>
    </message>
    <message>
        <source>Tüm dosyalar yüklendi..</source>
        <translation>All files uploaded..</translation>
    </message>
    <message>
        <source>Silinemedi!</source>
        <translation>Could not be deleted!</translation>
    </message>
    <message>
        <source>Bağlantı şemasını PDF olarak üret.</source>
        <translation>Make the connection diagram as a PDF.</translation>
    </message>
    <message>
        <source>Bağlantı şemasını yazdır.</source>
        <translation>Print the connection diagram.</translation>
    </message>
    <message>
        <source>USB Drive hazırla</source>
        <translation>Prepare a USB drive</translation>
    </message>
    <message>
        <source>Sola hizala</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Sağa hizala</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Üste hizala</source>
        <translation>Align to the top</translation>
    </message>
    <message>
        <source>Alt hizala</source>
        <translation>Align to the bottom</translation>
    </message>
    <message>
        <source>Orta yatay hizala</source>
        <translation>Align to the horizontal middle</translation>
    </message>
    <message>
        <source>Orta düşey hizala</source>
        <translation>Align to the vertical middle</translation>
    </message>
    <message>
        <source>Ekranın yatay merkezine hizala</source>
        <translation>Align to the screen&apos;s horizontal centre</translation>
    </message>
    <message>
        <source>Ekran düşey merkezine hizala</source>
        <translation>Align to the screen&apos;s vertical centre</translation>
    </message>
    <message>
        <source>Yatayda merkezler arası mesafeyi eşitle</source>
        <translation>Equal horizontal spacing of the centres</translation>
    </message>
    <message>
        <source>Yatayda boşluklar arası mesafeyi eşitle</source>
        <translation>Equal horizontal gaps</translation>
    </message>
    <message>
        <source>Düşeyde merkezler arası mesafeyi eşitle</source>
        <translation>Equal vertical spacing of the centres</translation>
    </message>
    <message>
        <source>Düşeyde boşluklar arası mesafeyi eşitle</source>
        <translation>Equal vertical gaps</translation>
    </message>
    <message>
        <source>Objeyi en öne çıkart</source>
        <translation>Bring the object to the front</translation>
    </message>
    <message>
        <source>Objeyi bir öne çıkart</source>
        <translation>Bring the object forward</translation>
    </message>
    <message>
        <source>Objeyi en arkaya gönder</source>
        <translation>Send the object to the back</translation>
    </message>
    <message>
        <source>Objeyi bir arkaya gönder</source>
        <translation>Send the object backward</translation>
    </message>
    <message>
        <source>%1: indis dizinin dışında (dizi boyutu %2)</source>
        <translation>%1: the index lies outside the array (array size %2)</translation>
    </message>
    <message>
        <source>%1: PLC değeri almadı</source>
        <translation>%1: the PLC did not take the value</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cihazının MAC adresi (%2) cihaz listesinde yok; sayfalar bu cihaza şifresiz bağlanır. Kartın MAC adresi cihaz listesinden seçilmeli ya da şifresi girilmeli.</source>
        <translation>The MAC address (%2) of the device &quot;%1&quot; is not in the device list; the pages connect to this device without a password. Choose the card&apos;s MAC address from the device list or enter its password.</translation>
    </message>
    <message>
        <source>Server IP &quot;%1&quot; bu bilgisayarın kendi adresi (127.0.0.1, localhost) değil; değer sunucusu yalnızca bu bilgisayardaki sayfalara cevap verir. Diğer adreslerden bağlantı için web/valueServerAllAddresses ayarı açılmalıdır.</source>
        <translation>The server IP &quot;%1&quot; is not this computer&apos;s own address (127.0.0.1, localhost); the value server answers only pages on this computer. For connections from other addresses the setting web/valueServerAllAddresses must be switched on.</translation>
    </message>
    <message>
        <source>Sayfaya en az bir web objesi konmalı.</source>
        <translation>Put at least one web object on the page.</translation>
    </message>
    <message>
        <source>Web değer sunucusu %1 portunu açtı; web sayfaları bu projenin değerlerini okuyabilir.</source>
        <translation>The web value server opened port %1; web pages can read this project&apos;s values.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; projesinin sunucusu kullanıyor</source>
        <translation>the server of project &quot;%1&quot; uses it</translation>
    </message>
    <message>
        <source>PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz.</source>
        <translation>The PLC is busy with another operation; try again when it has finished.</translation>
    </message>
    <message>
        <source>Bu resimler bu bilgisayarda yok, PLC&apos;den de gelmedi: %1</source>
        <translation>These pictures are not on this computer and did not come from the PLC either: %1</translation>
    </message>
    <message>
        <source>Panel resimleri PLC&apos;den gelenlerden yeniden yapıldı: %1</source>
        <translation>The panel pictures were made again from those the PLC gave: %1</translation>
    </message>
    <message>
        <source>Tümünü değiştir</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Bir projede en fazla %1 operand vardır.</source>
        <translation>A project has at most %1 operands.</translation>
    </message>
    <message>
        <source>Geri yükleme yapılamadı!</source>
        <translation>The upload failed!</translation>
    </message>
    <message>
        <source>Bu adreste artık bir operand yok; sayfaları yeniden dışa aktarınız.</source>
        <translation>There is no operand at this address any more; export the pages again.</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Kaydedildi: %1; adres listesi yazılamadı: %2</source>
        <translation>Saved: %1; the address list could not be written: %2</translation>
    </message>
    <message>
        <source>Proje kopyası PLC&apos;ye yazılamadı!</source>
        <translation>The project copy could not be written to the PLC!</translation>
    </message>
    <message>
        <source>PLC&apos;de bu projenin kopyası yok.</source>
        <translation>The PLC holds no copy of this project.</translation>
    </message>
    <message>
        <source>PLC&apos;de bu projenin kopyası yok; geri yükleme bu projeyi getirmez.</source>
        <translation>The PLC holds no copy of this project; an upload will not bring this project back.</translation>
    </message>
    <message>
        <source>Program yüklendi..</source>
        <translation>Program downloaded..</translation>
    </message>
    <message>
        <source>PLC hafızası sıfırlanamadı: %1</source>
        <translation>The PLC memory could not be reset: %1</translation>
    </message>
    <message>
        <source>PLC&apos;de bu programın proje kopyası yok.</source>
        <translation>The PLC holds no project copy of this program.</translation>
    </message>
    <message>
        <source>PLC&apos;de bu programın proje kopyası yok; geri yükleme bu programı getirmez.</source>
        <translation>The PLC holds no project copy of this program; an upload will not bring this program back.</translation>
    </message>
    <message>
        <source>Link açılamadı, program karşılaştırılamadı:</source>
        <translation>The link was not switched on, the program could not be compared:</translation>
    </message>
    <message>
        <source>Proje kaydedilmedi; proje kopyası PLC&apos;ye gönderilmedi.</source>
        <translation>The project was not saved; no project copy was sent to the PLC.</translation>
    </message>
    <message>
        <source>Program doğrulanamadı!</source>
        <translation>The program could not be verified!</translation>
    </message>
    <message>
        <source>Dosyadaki değerlerin PLC&apos;deki programdan okunduğu bilinmiyor.</source>
        <translation>It is not known whether the values in the file were read from the program in the PLC.</translation>
    </message>
    <message>
        <source>Dosyada değerlerin okunduğu programın sağlaması yok (PLC&apos;deki %1).</source>
        <translation>The file holds no checksum of the program its values were read from (in the PLC %1).</translation>
    </message>
    <message>
        <source>Dosyadaki değerler başka bir programdan okunmuş (program sağlaması %1, PLC&apos;deki %2).</source>
        <translation>The values in the file were read from another program (program checksum %1, in the PLC %2).</translation>
    </message>
    <message>
        <source>Değerler yine de yazılsın mı?</source>
        <translation>Write the values all the same?</translation>
    </message>
    <message>
        <source>Çevrimiçi bağlantı açılamadı: %1</source>
        <translation>The online link could not be started: %1</translation>
    </message>
    <message>
        <source>PLC çalıştırılamadı: %1</source>
        <translation>The PLC could not be run: %1</translation>
    </message>
    <message>
        <source>PLC durdurulamadı: %1</source>
        <translation>The PLC could not be stopped: %1</translation>
    </message>
    <message>
        <source>Program PLC&apos;deki ile karşılaştırılamadı: %1</source>
        <translation>The program could not be compared with the one in the PLC: %1</translation>
    </message>
    <message>
        <source>Komut kütüphanesi okunamadı: %1 (%2)</source>
        <translation>The command library could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>Proje dosyası açılamadı: %1 (%2)</source>
        <translation>The project file could not be opened: %1 (%2)</translation>
    </message>
    <message>
        <source>dosyanın şimdiki hali saklanamadı: %1</source>
        <translation>the file as it is now could not be kept: %1</translation>
    </message>
    <message>
        <source>Bu kurtarma dosyasının projenin hangi kaydından yapıldığı bilinmiyor; proje dosyasının son kaydı: %1.</source>
        <translation>It is not known from which save of the project this recovery file was made; the project file was last saved: %1.</translation>
    </message>
    <message>
        <source>Proje dosyası bu proje açıldıktan sonra başka bir yerde kaydedildi: %1 (açılan kayıt: %2).</source>
        <translation>The project file was saved elsewhere after this project was opened: %1 (save opened: %2).</translation>
    </message>
    <message>
        <source>yok</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Dosyanın şimdiki hali %1 yedeği olur ve bir kurtarma dosyası olarak da saklanır.</source>
        <translation>The file as it is now becomes the backup %1 and is also kept as a recovery file.</translation>
    </message>
    <message>
        <source>Dosyanın şimdiki hali %1 yedeği olur.</source>
        <translation>The file as it is now becomes the backup %1.</translation>
    </message>
    <message>
        <source>dosyanın önceki hali saklandı: %1</source>
        <translation>the file as it was before is kept: %1</translation>
    </message>
    <message>
        <source>boş</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Kurtarma dosyası açılamadı: %1 (%2)</source>
        <translation>The recovery file could not be opened: %1 (%2)</translation>
    </message>
    <message>
        <source>Proje kopyası okunamadı: %1</source>
        <translation>The project copy could not be read: %1</translation>
    </message>
    <message>
        <source>Program doğrulanmadı: bu projenin komut kütüphanesinde program karşılaştırması kapalı (onlinechksumkontrol); PLC&apos;ye bir şey sorulmadı.</source>
        <translation>The program was not verified: this project&apos;s command library switches the program comparison off (onlinechksumkontrol); the PLC was asked nothing.</translation>
    </message>
    <message>
        <source>Hafıza&lt;-&gt;Dosya: Bu projeye bağlı PLC yok. Projenin &quot;Cihazlar&quot; sayfasında PLC kartında &quot;Bağlan&quot;a basınız.</source>
        <translation>Memory&lt;-&gt;File: No PLC is linked to this project. Press &quot;Connect&quot; on the PLC&apos;s card on the project&apos;s &quot;Devices&quot; page.</translation>
    </message>
    <message>
        <source>Server port %1, değer sunucusunun dinlediği port (%2) değil; sayfalar değerleri okuyamaz. Server port %2 yapılmalı ya da değer sunucusunun portu (web/valueServerPort, LUMERA_WS_PORT) %1 olmalıdır.</source>
        <translation>The server port %1 is not the port the value server listens on (%2); the pages cannot read values. Set the server port to %2, or the value server&apos;s port (web/valueServerPort, LUMERA_WS_PORT) to %1.</translation>
    </message>
    <message>
        <source>Server port %1, değer sunucusunun açacağı port (%2) değil; sayfalar değerleri okuyamaz. Server port %2 yapılmalı ya da değer sunucusunun portu (web/valueServerPort, LUMERA_WS_PORT) %1 olmalıdır.</source>
        <translation>The server port %1 is not the port the value server will open (%2); the pages cannot read values. Set the server port to %2, or the value server&apos;s port (web/valueServerPort, LUMERA_WS_PORT) to %1.</translation>
    </message>
    <message>
        <source>Uzak erişim ayarı PLC&apos;ye yazılamadı: %1</source>
        <translation>The remote-access setting could not be written to the PLC: %1</translation>
    </message>
    <message>
        <source>PLC hafızasını sıfırlama</source>
        <translation>Resetting the PLC memory</translation>
    </message>
    <message>
        <source>PLC çalıştırma</source>
        <translation>Running the PLC</translation>
    </message>
    <message>
        <source>PLC durdurma</source>
        <translation>Stopping the PLC</translation>
    </message>
    <message>
        <source>Program karşılaştırma</source>
        <translation>Comparing the program</translation>
    </message>
    <message>
        <source>Cevap bekleniyor..</source>
        <translation>Awaiting answer..</translation>
    </message>
    <message>
        <source>%1: PLC&apos;nin cevabı bekleniyor (en çok %2 saniye)...</source>
        <translation>%1: awaiting the PLC&apos;s answer (at most %2 seconds)...</translation>
    </message>
    <message>
        <source>Değerler dosyaya yazılmadı: %1</source>
        <translation>The values were not written to the file: %1</translation>
    </message>
    <message>
        <source>Program sağlaması okuma</source>
        <translation>Reading the program checksum</translation>
    </message>
    <message>
        <source>Değerler PLC&apos;ye yazılmadı: %1</source>
        <translation>The values were not written to the PLC: %1</translation>
    </message>
    <message>
        <source>PLC&apos;de bu projenin yeni programı var.</source>
        <translation>The PLC holds this project&apos;s new program.</translation>
    </message>
    <message>
        <source>Proje açılamadı: %1 (donanım konfigürasyonu okunamadı).</source>
        <translation>The project could not be opened: %1 (the hardware configuration could not be read).</translation>
    </message>
    <message>
        <source>Proje dosyası bozuk, açılamadı: %1 (&quot;%2&quot; bölümü okunamıyor).</source>
        <translation>The project file is damaged and could not be opened: %1 (the part &quot;%2&quot; cannot be read).</translation>
    </message>
    <message>
        <source>Proje kaydedilmedi: %1</source>
        <translation>The project was not saved: %1</translation>
    </message>
    <message>
        <source>%1 dosyasının yerine yazılması istenmedi</source>
        <translation>writing over %1 was declined</translation>
    </message>
    <message>
        <source>Bu dosyada bu projenin dayanmadığı bir kayıt var: %1 (bu projenin dayandığı kayıt: %2).</source>
        <translation>This file holds a save this project does not build on: %1 (the save this project builds on: %2).</translation>
    </message>
    <message>
        <source>Proje dosyası, bu kopyanın dayandığı kayıttan (%2) sonra yeniden kaydedildi: %1 (kopya: %3).</source>
        <translation>The project file was saved again after the save this copy builds on (%2): %1 (copy: %3).</translation>
    </message>
    <message>
        <source>kaydedilecek dosya seçilmedi</source>
        <translation>no file to save to was chosen</translation>
    </message>
    <message>
        <source>Alt program dosyası okunamadı, içeri aktarılmadı: %1</source>
        <translation>The sub-program file could not be read, nothing was imported: %1</translation>
    </message>
    <message>
        <source>Alt program dosyası %1 MB sınırını aşıyor, içeri aktarılmadı: %2</source>
        <translation>The sub-program file is larger than %1 MB, nothing was imported: %2</translation>
    </message>
    <message>
        <source>Alt program dosyasının sürümü bu programca bilinmiyor, içeri aktarılmadı: %1</source>
        <translation>This program does not know the version of the sub-program file, nothing was imported: %1</translation>
    </message>
    <message>
        <source>Alt program dosyası içeri aktarılmadı: %1 (%2)</source>
        <translation>The sub-program file was not imported: %1 (%2)</translation>
    </message>
    <message>
        <source>dosyada değer satırı yok.</source>
        <translation>the file has no value rows.</translation>
    </message>
    <message>
        <source>%1 başka bir sekmede açık; proje onun yerine kaydedilemez.</source>
        <translation>%1 is open in another tab; the project cannot be saved in its place.</translation>
    </message>
    <message>
        <source>%1 başka bir proje dosyasının (%2) yedeğiydi; yerini bu projenin yedeği aldı</source>
        <translation>%1 was the backup of another project file (%2); this project&apos;s backup took its place</translation>
    </message>
    <message>
        <source>PLC hafızası sıfırlandı.</source>
        <translation>PLC memory reset.</translation>
    </message>
    <message>
        <source>PLC&apos;ye firmware yüklendi.</source>
        <translation>Firmware downloaded to the PLC.</translation>
    </message>
    <message>
        <source>PLC&apos;ye bootloader yüklendi.</source>
        <translation>Bootloader downloaded to the PLC.</translation>
    </message>
    <message>
        <source>PLC yeniden başlatılıyor; bağlantısı kapanıyor.</source>
        <translation>The PLC restarts; its connection closes.</translation>
    </message>
    <message>
        <source>Proje kopyası yükleniyor..%</source>
        <translation>Downloading the project copy..%</translation>
    </message>
    <message>
        <source>Program yüklendi, proje kopyası yazılamadı!</source>
        <translation>Program downloaded, the project copy not written!</translation>
    </message>
    <message>
        <source>PLC çalıştı; komutun cevabı alınamadı: %1</source>
        <translation>The PLC is running; the answer to the command was lost: %1</translation>
    </message>
    <message>
        <source>PLC durdu; komutun cevabı alınamadı: %1</source>
        <translation>The PLC stopped; the answer to the command was lost: %1</translation>
    </message>
    <message>
        <source>PLC&apos;nin çalışıp çalışmadığı bilinmiyor: %1</source>
        <translation>Whether the PLC runs is not known: %1</translation>
    </message>
    <message>
        <source>PLC&apos;nin durup durmadığı bilinmiyor: %1</source>
        <translation>Whether the PLC stopped is not known: %1</translation>
    </message>
    <message>
        <source>Programlar ve sayfalar</source>
        <translation>Programs and pages</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>PLC Stop konumunda!</source>
        <translation>The PLC is in Stop!</translation>
    </message>
    <message>
        <source>Bu projeye bağlı PLC yok.
Projenin &quot;Cihazlar&quot; sayfasında PLC kartında &quot;Bağlan&quot;a basınız.</source>
        <translation>No PLC is linked to this project.
Press &quot;Connect&quot; on the PLC&apos;s card on the project&apos;s &quot;Devices&quot; page.</translation>
    </message>
    <message>
        <source>Bağlı PLC cevap vermiyor, program yüklenemez.
PLC tekrar cevap verdiğinde projenin &quot;Cihazlar&quot; sayfasında kartı yeniden görünür.</source>
        <translation>The linked PLC does not answer, the program cannot be downloaded.
When the PLC answers again, its card shows again on the project&apos;s &quot;Devices&quot; page.</translation>
    </message>
    <message>
        <source>Program yüklendi..
PLC Stop konumunda!</source>
        <translation>Program downloaded..
The PLC is in Stop!</translation>
    </message>
    <message>
        <source>Reddedilen girişler kaydedilmedi; alanlar önceki değerleriyle kaydedildi:</source>
        <translation>Refused entries were not saved; their fields were saved with their earlier values:</translation>
    </message>
    <message>
        <source>Farklı kaydet reddedildi: %1</source>
        <translation>Save as refused: %1</translation>
    </message>
    <message>
        <source>PDF dosyası oluşturuldu: %1</source>
        <translation>PDF file created: %1</translation>
    </message>
    <message>
        <source>Alt program dışa aktarıldı: %1</source>
        <translation>The sub-program was exported: %1</translation>
    </message>
    <message>
        <source>Dosya oluşturuldu: %1; dosyada programın sağlaması yok.</source>
        <translation>File created: %1; the file holds no checksum of the program.</translation>
    </message>
    <message>
        <source>Dosya başarıyla oluşturuldu: %1</source>
        <translation>File created successfully: %1</translation>
    </message>
    <message>
        <source>KYB PLC dosyaları (*.zpr)</source>
        <translation>KYB PLC files (*.zpr)</translation>
    </message>
    <message>
        <source>KYB PLC derlenmiş dosyaları (*.lin)</source>
        <translation>KYB PLC binary files (*.lin)</translation>
    </message>
    <message>
        <source>KYB PLC ladder dosyaları (*.lad)</source>
        <translation>KYB PLC ladder files (*.lad)</translation>
    </message>
    <message>
        <source>KYB PLC veri dosyaları (*.xlsx)</source>
        <translation>KYB PLC data files (*.xlsx)</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PDF Dosya oluşturulamadı!</source>
        <translation>The PDF file could not be created!</translation>
    </message>
    <message>
        <source>başka bir sekmede açık</source>
        <translation>open in another tab</translation>
    </message>
    <message>
        <source>Kapaktaki notlar %1 karakterden uzun: kısaltılarak basıldı.</source>
        <translation>The notes on the cover are longer than %1 characters: they were printed shortened.</translation>
    </message>
    <message>
        <source>İşlem kullanıcı tarafından durduruldu.</source>
        <translation>The user stopped the operation.</translation>
    </message>
    <message>
        <source>PLC&apos;ye bağlantı yok.</source>
        <translation>There is no connection to the PLC.</translation>
    </message>
    <message>
        <source>Değerler PLC&apos;ye yazılırken durdu: %1 %2 satırdan %3 satırı PLC aldı.</source>
        <translation>Writing the values to the PLC stopped: %1 The PLC took %3 of %2 rows.</translation>
    </message>
    <message>
        <source>projenin %1 operandı %2 tipinde, dosyadaki %3 tipinde: %4</source>
        <translation>the project&apos;s operand %1 is of type %2, the file&apos;s of type %3: %4</translation>
    </message>
    <message>
        <source>Alt program içeri aktarılmadı: %1 (%2).</source>
        <translation>The sub-program was not imported: %1 (%2).</translation>
    </message>
    <message>
        <source>Web sayfaları oluşturuluyor</source>
        <translation>Writing the web pages</translation>
    </message>
    <message>
        <source>Reddedilen girişler projeye alınmadı; alanların önceki değerleri kullanıldı:</source>
        <translation>Refused entries were not taken into the project; their fields&apos; earlier values were used:</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_elektrikbaski</name>
    <message>
        <source>Proje</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Sorumlu</source>
        <translation>Responsible</translation>
    </message>
    <message>
        <source>Tarih</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rev.</source>
        <translation>Rev.</translation>
    </message>
    <message>
        <source>Bağlantı şeması</source>
        <translation>Connection diagram</translation>
    </message>
    <message>
        <source>Analog girişler</source>
        <translation>Analog inputs</translation>
    </message>
    <message>
        <source>Girişler: 24 V DC, PNP</source>
        <translation>Inputs: 24 V DC, PNP</translation>
    </message>
    <message>
        <source>Termokupl girişleri</source>
        <translation>Thermocouple inputs</translation>
    </message>
    <message>
        <source>4 Kablolu</source>
        <translation>4-wire</translation>
    </message>
    <message>
        <source>6 Kablolu</source>
        <translation>6-wire</translation>
    </message>
    <message>
        <source>TC J Tipi</source>
        <translation>TC type J</translation>
    </message>
    <message>
        <source>PDF yazıcısı belgeyi bitiremedi</source>
        <translation>the PDF writer could not finish the document</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_ethernetslavetaglist</name>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Dosyadan</source>
        <translation>From file</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_ethernettags</name>
    <message>
        <source>Oku</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Yaz</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Oku-IB</source>
        <translation>Read-IB</translation>
    </message>
    <message>
        <source>Yaz-IB</source>
        <translation>Write-IB</translation>
    </message>
    <message>
        <source>Oku-IW</source>
        <translation>Read-IW</translation>
    </message>
    <message>
        <source>Yaz-IW</source>
        <translation>Write-IW</translation>
    </message>
    <message>
        <source>Aynı değişken ismi tanımlı!</source>
        <translation>The same variable name is defined!</translation>
    </message>
    <message>
        <source>Aynı isim projede tanımlanmış!</source>
        <translation>The same name is defined in the project!</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_fileDialog</name>
    <message>
        <source>Yeni klasör</source>
        <translation>New folder</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_findlist</name>
    <message>
        <source>Bul</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Aa</source>
        <translation>Aa</translation>
    </message>
    <message>
        <source>Tüm kelime</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Listele</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Değiştir</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Tümünü değiştir</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Hatalar</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Hata: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Uyarı: </source>
        <translation>Warning: </translation>
    </message>
</context>
<context>
    <name>lumera::_cl_genislemeModulu</name>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Etiket</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (slot %2)</translation>
    </message>
    <message>
        <source>%1 (slot %2): &quot;%3&quot; etiket adı C&apos;de kullanılamaz, üretilen koda yazılmadı.</source>
        <translation>%1 (slot %2): the tag name &quot;%3&quot; cannot be used in C and was not written into the generated code.</translation>
    </message>
    <message>
        <source>%1 (slot %2): %3 &quot;%4&quot; C&apos;de kullanılamaz, üretilen koda yazılmadı.</source>
        <translation>%1 (slot %2): %3 &quot;%4&quot; cannot be used in C and was not written into the generated code.</translation>
    </message>
    <message>
        <source>%1 (slot %2): %3 değeri &quot;%4&quot; sayı değil, üretilen koda %5 yazıldı.</source>
        <translation>%1 (slot %2): the %3 value &quot;%4&quot; is not a number, %5 was written into the generated code.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_helpFile</name>
    <message>
        <source>&quot;%1&quot; dili için yardım dosyası tanımlı değil (%2).</source>
        <translation>No help file is named for the language &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Yardım dosyasının adı bir klasör içeriyor, açılmadı: %1 (%2).</source>
        <translation>The help file&apos;s name holds a folder; it was not opened: %1 (%2).</translation>
    </message>
    <message>
        <source>Yardım dosyası bulunamadı: %1</source>
        <translation>Help file not found: %1</translation>
    </message>
    <message>
        <source>Yardım dosyası açılamadı: masaüstünde HTML dosyalarını açan bir program yok (%1).</source>
        <translation>The help file could not be opened: the desktop has no program that opens HTML files (%1).</translation>
    </message>
    <message>
        <source>Yardım dosyası açılamadı: %1</source>
        <translation>The help file could not be opened: %1</translation>
    </message>
    <message>
        <source>Yardım masaüstüne açılmak üzere verildi. Tarayıcı açılmazsa bu dosyayı elle açabilirsiniz:
%1</source>
        <translation>The help was handed to the desktop to open. If no browser comes up, open this file yourself:
%1</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_html_composer</name>
    <message>
        <source>Dosya bulunamadı!</source>
        <translation>File not found!</translation>
    </message>
    <message>
        <source>Var olan dosya üzerine kopyalanamadı!</source>
        <translation>Could not copy over the existing file!</translation>
    </message>
    <message>
        <source>Dosya kopyalanamadı!</source>
        <translation>The file could not be copied!</translation>
    </message>
    <message>
        <source>Sayfalar</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Cihazlar</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Durum: Pasif</source>
        <translation>State: disabled</translation>
    </message>
    <message>
        <source>Durum: Aktif</source>
        <translation>State: enabled</translation>
    </message>
    <message>
        <source>Haberleşme hızı</source>
        <translation>Communication speed</translation>
    </message>
    <message>
        <source>paket/sn</source>
        <translation>packets/s</translation>
    </message>
    <message>
        <source>Değer değiştirilsin mi?</source>
        <translation>Change the value?</translation>
    </message>
    <message>
        <source>Değer set edilsin mi?</source>
        <translation>Set the value?</translation>
    </message>
    <message>
        <source>Düşey</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Artan</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>En az bir adet tanımlı eksen olmalıdır; bir serinin &quot;aktif&quot; kutusu işaretlenmeli!</source>
        <translation>At least one axis must be defined; tick the &quot;enabled&quot; box of a series!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; sayfası (%2): %3</source>
        <translation>Page &quot;%1&quot; (%2): %3</translation>
    </message>
    <message>
        <source>konfigürasyon sayfasındaki cihazlardan biri seçilmeli!</source>
        <translation>choose one of the devices of the configuration page!</translation>
    </message>
    <message>
        <source>cihaz seçilmemiş; %1</source>
        <translation>no device chosen; %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cihazı cihaz listesinde yok; %2</source>
        <translation>the device &quot;%1&quot; is not in the device list; %2</translation>
    </message>
    <message>
        <source>adres girilmemiş; okunacak Modbus adresi girilmeli!</source>
        <translation>no address entered; enter the Modbus address to read!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bir Modbus adresi değil; adres sayı olarak girilmeli!</source>
        <translation>&quot;%1&quot; is not a Modbus address; enter the address as a number!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adresinde operand yok; projedeki bir operandın Modbus adresi girilmeli!</source>
        <translation>no operand at the address &quot;%1&quot;; enter the Modbus address of an operand of the project!</translation>
    </message>
    <message>
        <source>SCADA/Konfigürasyon sayfa ismi boş olmamalıdır! Sayfanın görünen adı girilmeli.</source>
        <translation>A SCADA/configuration page name must not be empty! Enter the name the page shows.</translation>
    </message>
    <message>
        <source>Scada server port numarası geçersiz! &quot;%1&quot; yerine 0 ile 65535 arası bir port numarası girilmeli.</source>
        <translation>The SCADA server port number is not valid! Enter a port number from 0 to 65535 instead of &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>resim dosyası silinmiş veya seçilmemiş; bir resim seçilmeli!</source>
        <translation>the picture file has been deleted or not chosen; choose a picture!</translation>
    </message>
    <message>
        <source>projedeki sayfalardan biri seçilmeli!</source>
        <translation>choose one of the pages of the project!</translation>
    </message>
    <message>
        <source>sayfa seçilmemiş; %1</source>
        <translation>no page chosen; %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; sayfası projede yok; %2</source>
        <translation>the page &quot;%1&quot; is not in the project; %2</translation>
    </message>
    <message>
        <source>bölüntü en fazla %1 olabilir; %1 bölüntü yazıldı.</source>
        <translation>the divisions can be at most %1; %1 divisions were written.</translation>
    </message>
    <message>
        <source>Değer sunucusuna bağlantı yok; değer yazılamadı!</source>
        <translation>No connection to the value server; the value was not written!</translation>
    </message>
    <message>
        <source>Bu adresin değeri projenin simülasyonunda yok; yazılamaz!</source>
        <translation>The value of this address is not in the project&apos;s simulation; it cannot be written!</translation>
    </message>
    <message>
        <source>Yazma komutunda adres ya da değer eksik; değer yazılamadı!</source>
        <translation>The write command lacks an address or a value; the value was not written!</translation>
    </message>
    <message>
        <source>Resim okunamadı!</source>
        <translation>The picture could not be read!</translation>
    </message>
    <message>
        <source>Web sayfaları</source>
        <translation>Web pages</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_importbuton</name>
    <message>
        <source>Seperatör karakteri ile ayırarak tanımlı bir protokol tekstini içeri aktarır.</source>
        <translation>Imports a protocol text defined by separating it with a separator character.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_inputRefusal</name>
    <message>
        <source>yalnız harf girilebilir</source>
        <translation>only letters are allowed</translation>
    </message>
    <message>
        <source>yalnız harf ve rakam girilebilir</source>
        <translation>only letters and digits are allowed</translation>
    </message>
    <message>
        <source>yalnız rakam girilebilir</source>
        <translation>only digits are allowed</translation>
    </message>
    <message>
        <source>yalnız 1-9 rakamları girilebilir</source>
        <translation>only the digits 1-9 are allowed</translation>
    </message>
    <message>
        <source>yalnız onaltılık rakamlar (0-9, A-F) girilebilir</source>
        <translation>only hexadecimal digits (0-9, A-F) are allowed</translation>
    </message>
    <message>
        <source>yalnız 0 ve 1 girilebilir</source>
        <translation>only 0 and 1 are allowed</translation>
    </message>
    <message>
        <source>Bu alana en fazla %1 karakter girilebilir.</source>
        <translation>This field takes at most %1 characters.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bu alana girilemez.</source>
        <translation>&quot;%1&quot; cannot be entered in this field.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bu alana girilemez: %2.</source>
        <translation>&quot;%1&quot; cannot be entered in this field: %2.</translation>
    </message>
    <message>
        <source>Bu karakter bu alana girilemez.</source>
        <translation>This character cannot be entered in this field.</translation>
    </message>
    <message>
        <source>satır sonu</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>sekme</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>Panoda yapıştırılacak metin yok.</source>
        <translation>The clipboard holds no text to paste.</translation>
    </message>
    <message>
        <source>Yapıştırılan metin bu alana girilemez.</source>
        <translation>The pasted text cannot be entered in this field.</translation>
    </message>
    <message>
        <source>Yapıştırılan metindeki %1 bu alana girilemez.</source>
        <translation>%1 of the pasted text cannot be entered in this field.</translation>
    </message>
    <message>
        <source>Yapıştırılan metindeki %1 bu alana girilemez: %2.</source>
        <translation>%1 of the pasted text cannot be entered in this field: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bu alana girilemez: %2 ile %3 arasında bir tam sayı girilebilir.</source>
        <translation>&quot;%1&quot; cannot be entered in this field: it takes a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bu alana girilemez: %2 ile %3 arasında bir sayı girilebilir.</source>
        <translation>&quot;%1&quot; cannot be entered in this field: it takes a number from %2 to %3.</translation>
    </message>
    <message>
        <source>Yapıştırılan metinde %1 var: bu alan tek satırdır, metin alınmadı.</source>
        <translation>The pasted text holds %1: this field holds one line, the text was not taken.</translation>
    </message>
    <message>
        <source>Yapıştırılan metindeki %1 bu alana girilemez: alan tek satırdır.</source>
        <translation>%1 of the pasted text cannot be entered in this field: the field holds one line.</translation>
    </message>
    <message>
        <source>Yapıştırılan metin bu alana sığmaz.</source>
        <translation>The pasted text does not fit this field.</translation>
    </message>
    <message>
        <source>Yapıştırılan metin bu alana sığmaz: sonundaki &quot;%1&quot; için yer kalmadı.</source>
        <translation>The pasted text does not fit this field: there is no room for &quot;%1&quot; at its end.</translation>
    </message>
    <message numerus="yes">
        <source>Bu alana en fazla %1 karakter girilebilir; yapıştırılan metnin son %n karakteri alınmadı.</source>
        <translation>
            <numerusform>This field takes at most %1 characters; the last %n character of the pasted text was left out.</numerusform>
            <numerusform>This field takes at most %1 characters; the last %n characters of the pasted text were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumera::_cl_kanalliModul</name>
    <message>
        <source>Aktif/Pasif :</source>
        <translation>On/off :</translation>
    </message>
    <message>
        <source>Aktif</source>
        <translation>Enabled</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_komutpaleti</name>
    <message>
        <source>Sık kullanılanlar</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_kume_page</name>
    <message>
        <source>Kume</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Bu tipde tanımlı operand bulunamadı!</source>
        <translation>No operand of this type is defined!</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>ModBus<byte value="xd"/>
adresi</source>
        <translation>ModBus<byte value="xd"/>
address</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adında tanımlı bir operand yok.</source>
        <translation>No operand named &quot;%1&quot; is declared.</translation>
    </message>
    <message>
        <source>%1 %2 tipinde; bu kümenin elemanları %3 tipinde.</source>
        <translation>%1 is of type %2; the members of this group are of type %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kümesi, &quot;%2&quot; alanı: %3</source>
        <translation>Group &quot;%1&quot;, field &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_kume_widget</name>
    <message>
        <source>Aynı isimli kümeden kullanılmış!</source>
        <translation>Already used in a group of the same name!</translation>
    </message>
    <message>
        <source>Küme &quot;%1&quot;, %2 numaralı eleman</source>
        <translation>Group &quot;%1&quot;, member %2</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_lastprojeler</name>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_lastprojelist</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&apos;qrichtext&apos; content=&apos;1&apos; /&gt;&lt;style type=&apos;text/css&apos;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&apos; font-family:&apos;MS Shell Dlg 2&apos;; font-size:13px; font-weight:400; font-style:normal;&apos;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&apos;qrichtext&apos; content=&apos;1&apos; /&gt;&lt;style type=&apos;text/css&apos;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&apos; font-family:&apos;MS Shell Dlg 2&apos;; font-size:13px; font-weight:400; font-style:normal;&apos;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos; font-size:12px; margin-top:0px; margin-bottom:0px; margin-left:40px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&apos;&gt;&lt;span style=&apos; font-weight:600; color:%1;&apos;&gt;</source>
        <translation>&lt;p style=&apos; font-size:12px; margin-top:0px; margin-bottom:0px; margin-left:40px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&apos;&gt;&lt;span style=&apos; font-weight:600; color:%1;&apos;&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:70%;&apos;&gt;&lt;a href=&apos;</source>
        <translation>&lt;p style=&apos; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:70%;&apos;&gt;&lt;a href=&apos;</translation>
    </message>
    <message>
        <source>&lt;/span&gt;&lt;/a&gt;&lt;br /&gt;&lt;/p&gt;</source>
        <translation>&lt;/span&gt;&lt;/a&gt;&lt;br /&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source> !Dosya bulunamadı!&lt;/span&gt;&lt;/a&gt;&lt;br /&gt;&lt;/p&gt;</source>
        <translation> !File not found!&lt;/span&gt;&lt;/a&gt;&lt;br /&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Klasör :&lt;/span&gt;&lt;span style=&apos; color:%1;&apos;&gt; </source>
        <translation>Folder :&lt;/span&gt;&lt;span style=&apos; color:%1;&apos;&gt; </translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;/span&gt;&lt;span style=&apos; font-weight:600; color:%1;&apos;&gt;Oluşturma tarihi :&lt;/span&gt;&lt;span style=&apos; color:%1;&apos;&gt; </source>
        <translation>&lt;br /&gt;&lt;/span&gt;&lt;span style=&apos; font-weight:600; color:%1;&apos;&gt;Created :&lt;/span&gt;&lt;span style=&apos; color:%1;&apos;&gt; </translation>
    </message>
    <message>
        <source>&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Revizyon tarihi : &lt;/span&gt;&lt;span style=&apos; color:%1;&apos;&gt;</source>
        <translation>Revised : &lt;/span&gt;&lt;span style=&apos; color:%1;&apos;&gt;</translation>
    </message>
    <message>
        <source>Yazan :&lt;/span&gt;&lt;span style=&apos; color:%1;&apos;&gt; </source>
        <translation>Author :&lt;/span&gt;&lt;span style=&apos; color:%1;&apos;&gt; </translation>
    </message>
    <message>
        <source>&lt;br/&gt;</source>
        <translation>&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_layer</name>
    <message>
        <source>Link modunda işlem gerçekleştirilemez!</source>
        <translation>This cannot be done in link mode!</translation>
    </message>
    <message>
        <source>Komut kapasitesi bitti!</source>
        <translation>The command capacity is used up!</translation>
    </message>
    <message>
        <source>Konnektör kapasitesi bitti!</source>
        <translation>The connector capacity is used up!</translation>
    </message>
    <message>
        <source>Bir bağlantıya en fazla 255 komut bağlanabilir!</source>
        <translation>At most 255 commands can be joined to one connection!</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Yapıştırma bu projedeki operandları yeniden adlandırdı: %1</source>
        <translation>The paste renamed operands of this project: %1</translation>
    </message>
    <message>
        <source>Bu projede karşılığı olmayan operandlar boş bırakıldı: %1</source>
        <translation>Operands that have no counterpart in this project were left empty: %1</translation>
    </message>
    <message>
        <source>CPU Modülü tanımlanmamış!</source>
        <translation>No CPU module defined!</translation>
    </message>
    <message>
        <source>Bir ekrana en fazla 10 adet değişken ekleyebilirsiniz!</source>
        <translation>You can add at most 10 variables to a screen!</translation>
    </message>
    <message>
        <source>Seçili alan dolu veya yapıştırılmak istenilen kontak canlı hatta bağlı ve canlı hat arası dolu!</source>
        <translation>The chosen place is taken, or the contact to be pasted is joined to the live rail and the space beside the live rail is taken!</translation>
    </message>
    <message>
        <source>Sayfa_x</source>
        <translation>Page_x</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>name</translation>
    </message>
    <message>
        <source>en</source>
        <translation>width</translation>
    </message>
    <message>
        <source>boy</source>
        <translation>height</translation>
    </message>
    <message>
        <source>renk</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>kalınlık</source>
        <translation>thickness</translation>
    </message>
    <message>
        <source>Sayfa ad</source>
        <translation>Page name</translation>
    </message>
    <message>
        <source>Sayfa başlık</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>başlık görünür</source>
        <translation>title shown</translation>
    </message>
    <message>
        <source>Anasayfa</source>
        <translation>Main page</translation>
    </message>
    <message>
        <source>Komut bu alana sığmıyor!</source>
        <translation>The command does not fit in this place!</translation>
    </message>
    <message>
        <source>Bu satırda imlecin sağında boş hücre yok!</source>
        <translation>No free cell right of the cursor on this rung!</translation>
    </message>
    <message>
        <source>Sayfada bu nesneye yer yok: %1×%2 boş alan gerekiyor.</source>
        <translation>No room on the page for this object: it needs %1×%2 of free space.</translation>
    </message>
    <message>
        <source>Bu giriş bir yere bağlı değil: kabloyu bir komutun çıkışına bırakınız.</source>
        <translation>This input is connected to nothing: drop the wire on the output of a command.</translation>
    </message>
    <message>
        <source>Bu çıkış bir komuta bağlı değil: kabloyu bir komutun girişine bırakınız.</source>
        <translation>This output is connected to no command: drop the wire on the input of a command.</translation>
    </message>
    <message>
        <source>Başında sıfır olan sayılar ondalık okundu: %1</source>
        <translation>Numbers with leading zeros were read as decimal: %1</translation>
    </message>
    <message>
        <source>Şu komutlar yapıştırılmadı: %1</source>
        <translation>These commands were not pasted: %1</translation>
    </message>
    <message numerus="yes">
        <source>Panodaki %n kayıt yapıştırılamadı</source>
        <translation>
            <numerusform>%n record of the clipboard could not be pasted</numerusform>
            <numerusform>%n records of the clipboard could not be pasted</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / &quot;%2&quot; nesnesi</source>
        <translation>%1 / object &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_layingProgress</name>
    <message>
        <source>Program dosyaları veri klasörüne kuruluyor…</source>
        <translation>Laying the program files into the data folder…</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_libraryview</name>
    <message>
        <source>Proje dizini</source>
        <translation>Project folder</translation>
    </message>
    <message>
        <source>Okunamadı: %1</source>
        <translation>Could not be read: %1</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_lmd_grid</name>
    <message>
        <source>Uyarı</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Seçilen dosyanın yolunda çift tırnak (&quot;) var; bu yol kullanılamaz. Önceki değer korundu.
%1</source>
        <translation>The path of the chosen file contains a double quote (&quot;); this path cannot be used. The previous value was kept.
%1</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_lmdgrid</name>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>İzle</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>İsim</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tanım</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Veri tipi</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Dizi
boyutu</source>
        <translation>Array
size</translation>
    </message>
    <message>
        <source>Enerjilenme
değeri</source>
        <translation>Power-on
value</translation>
    </message>
    <message>
        <source>Değer
kalıcı</source>
        <translation>Retentive
value</translation>
    </message>
    <message>
        <source>Modbus
Adres</source>
        <translation>Modbus
address</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_lmdproperty</name>
    <message>
        <source>Özellik</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Değer</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Obje : </source>
        <translation>Object : </translation>
    </message>
    <message>
        <source>Bu değer nesneyi sayfanın dışına taşır!</source>
        <translation>This value would take the object off the page!</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_logtab</name>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Etiket</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>Operand önceden tanımlanmış olmalıdır!</source>
        <translation>The operand must be defined first!</translation>
    </message>
    <message>
        <source>Etiket kayıt dosyasının başlık satırına yazılır; içinde &apos;;&apos;, &apos;&quot;&apos; ya da satır sonu bulunamaz.</source>
        <translation>The label is written into the header line of the record file; it cannot hold &apos;;&apos;, &apos;&quot;&apos; or a line break.</translation>
    </message>
    <message>
        <source>Dosya adı en fazla %1 harften (a-z, A-Z) oluşur: &quot;%2&quot;</source>
        <translation>A file name is at most %1 letters (a-z, A-Z): &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 ile %2 arasında bir tam sayı olmalı: &quot;%3&quot;</source>
        <translation>Must be a whole number from %1 to %2: &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source> Adet</source>
        <comment>the unit after the number of records a log file keeps</comment>
        <translation>
            <numerusform> record</numerusform>
            <numerusform> records</numerusform>
        </translation>
    </message>
    <message>
        <source>Etiket en fazla %1 bayt olabilir (%2 bayt).</source>
        <translation>A label may be at most %1 bytes (%2 bytes).</translation>
    </message>
    <message>
        <source>Log ayarları, &quot;%1&quot; satırı</source>
        <translation>Log settings, row &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_mesajWidget</name>
    <message>
        <source>Mesaj kapasitesi: </source>
        <translation>Message capacity: </translation>
    </message>
    <message>
        <source>%1. mesaj nesnesi (%2)</source>
        <translation>message object %1 (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; mesajı, %2. nesne (%3)</source>
        <translation>Message &quot;%1&quot;, item %2 (%3)</translation>
    </message>
    <message>
        <source>Mesaj metni</source>
        <translation>Message text</translation>
    </message>
    <message>
        <source>%1: %2 / %3 bayt</source>
        <translation>%1: %2 / %3 bytes</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_mesaj_ana_widget</name>
    <message>
        <source>Aynı isimli kümeden kullanılmış!</source>
        <translation>Already used in a group of the same name!</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_mesaj_page</name>
    <message>
        <source>&quot;%1&quot; mesajı, &quot;%2&quot; alanı: %3</source>
        <translation>Message &quot;%1&quot;, field &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; mesajı, %2. nesne (%3), &quot;%4&quot; özelliği: %5 &quot;%6&quot;</source>
        <translation>Message &quot;%1&quot;, item %2 (%3), property &quot;%4&quot;: %5 &quot;%6&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; mesajı, e-posta hesabı: %2</source>
        <translation>Message &quot;%1&quot;, e-mail account: %2</translation>
    </message>
    <message>
        <source>Alıcı %1</source>
        <translation>Recipient %1</translation>
    </message>
    <message>
        <source>Yanlış telefon numarası :</source>
        <translation>Wrong phone number :</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Alıcı 1</source>
        <translation>Recipient 1</translation>
    </message>
    <message>
        <source>Alıcı 2</source>
        <translation>Recipient 2</translation>
    </message>
    <message>
        <source>Konu</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Bot token ID</source>
        <translation>Bot token ID</translation>
    </message>
    <message>
        <source>DB Tag</source>
        <translation>DB tag</translation>
    </message>
    <message>
        <source>PLC ID</source>
        <translation>PLC ID</translation>
    </message>
    <message>
        <source>Bot token ID&apos;sinde Latin-1 dışı karakter kullanılamaz :</source>
        <translation>The bot token ID cannot contain characters outside Latin-1 :</translation>
    </message>
    <message>
        <source>Mesaj ismi boş olamaz!</source>
        <translation>The message name cannot be empty!</translation>
    </message>
    <message>
        <source>Yanlış email formatı :</source>
        <translation>Wrong e-mail format :</translation>
    </message>
    <message>
        <source>Yanlış User ID&apos;si :</source>
        <translation>Wrong user ID :</translation>
    </message>
    <message>
        <source>En az bir alıcı girilmelidir!</source>
        <translation>At least one recipient must be entered!</translation>
    </message>
    <message>
        <source>Mesaj konusu boş olmamalıdır!</source>
        <translation>The message subject must not be empty!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; mesajı: istek gövdesi %2 bayta kadar çıkabilir; en çok %3 bayt gönderilebilir.</source>
        <translation>Message &quot;%1&quot;: the request body can reach %2 bytes; at most %3 bytes can be sent.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; mesajı denetleyicinin mesaj alanına sığmayabilir: %2 bayt gerekebilir, en çok %3.</source>
        <translation>Message &quot;%1&quot; may not fit in the controller&apos;s message area: %2 bytes may be needed, at most %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; mesajı: %2</source>
        <translation>Message &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Mesaj metni %1 baytı geçmemelidir! (%2 bayt)</source>
        <translation>The message text must not be longer than %1 bytes! (%2 bytes)</translation>
    </message>
    <message>
        <source>Konu tek satırdır; satır sonu ya da kontrol karakteri bulunamaz :</source>
        <translation>The subject is one line; it cannot hold a line break or a control character :</translation>
    </message>
    <message>
        <source>İstek gövdesi</source>
        <translation>Request body</translation>
    </message>
    <message>
        <source>Denetleyicinin mesaj alanı</source>
        <translation>Controller&apos;s message area</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_modbustablo</name>
    <message>
        <source>Oku</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Yaz</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Oku-IB</source>
        <translation>Read-IB</translation>
    </message>
    <message>
        <source>Yaz-IB</source>
        <translation>Write-IB</translation>
    </message>
    <message>
        <source>Oku-IW</source>
        <translation>Read-IW</translation>
    </message>
    <message>
        <source>Yaz-IW</source>
        <translation>Write-IW</translation>
    </message>
    <message>
        <source>Aynı değişken ismi tanımlı!</source>
        <translation>The same variable name is defined!</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_newFolder</name>
    <message>
        <source>Klasörün adı boş olamaz.</source>
        <translation>The folder name cannot be empty.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bir klasörün adı olamaz: bu ad var olan bir klasörü gösterir.</source>
        <translation>&quot;%1&quot; cannot name a folder: it names a folder that exists.</translation>
    </message>
    <message>
        <source>Klasörün adı / ya da \ içeremez: %1</source>
        <translation>A folder name cannot contain / or \: %1</translation>
    </message>
    <message>
        <source>Klasörün adı çift tırnak (&quot;) içeremez: %1</source>
        <translation>A folder name cannot contain a double quote (&quot;): %1</translation>
    </message>
    <message>
        <source>Klasörün adı görünmeyen bir işaret içeremez.</source>
        <translation>A folder name cannot contain an invisible character.</translation>
    </message>
    <message>
        <source>Klasörün adı bu klasör için çok uzun: en çok %1 bayt olabilir, bu ad %2 bayt (Türkçe harfler ikişer bayt sayılır).</source>
        <translation>The folder name is too long for this folder: it may take at most %1 bytes, this one takes %2 (a Turkish letter counts two bytes).</translation>
    </message>
    <message>
        <source>Bu adla bir dosya ya da klasör zaten var: %1</source>
        <translation>A file or folder of this name exists already: %1</translation>
    </message>
    <message>
        <source>Klasör oluşturulamadı: %1 (%2)</source>
        <translation>The folder could not be created: %1 (%2)</translation>
    </message>
    <message>
        <source>Yeni klasör</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Yeni klasörün adı (%1 içinde):</source>
        <translation>Name of the new folder (in %1):</translation>
    </message>
    <message>
        <source>Oluştur</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Klasörün adında görünen bir harf ya da işaret yok: listede boş bir satır olarak görünürdü.</source>
        <translation>The folder&apos;s name has no letter or sign that shows: it would look like an empty row in the list.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_oTumKonfig</name>
    <message>
        <source>Akıllı röle modeli yanına genişleme modülü ekleyemezsiniz!</source>
        <translation>You cannot add expansion modules beside a smart relay model!</translation>
    </message>
    <message>
        <source>En fazla 16 adet modul ekleyebilirsiniz!</source>
        <translation>You can add at most 16 modules!</translation>
    </message>
    <message>
        <source>Önce mevcut CPU modülünü siliniz..</source>
        <translation>Delete the present CPU module first..</translation>
    </message>
    <message>
        <source>Önce CPU Modulu eklemelisiniz!</source>
        <translation>You must add a CPU module first!</translation>
    </message>
    <message>
        <source>Tanınmayan modül modeli: %1</source>
        <translation>Unknown module model: %1</translation>
    </message>
    <message>
        <source>Modülü çıkart</source>
        <translation>Take out the module</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Proje dosyası bozuk: donanım konfigürasyonu okunamadı!</source>
        <translation>The project file is damaged: the hardware configuration could not be read!</translation>
    </message>
    <message>
        <source>Donanım konfigürasyonu bu programdan daha yeni bir sürümle kaydedilmiş (biçim %1). Proje açılamadı!</source>
        <translation>The hardware configuration was saved by a newer version than this program (format %1). The project could not be opened!</translation>
    </message>
    <message>
        <source>Proje dosyası bozuk: donanım konfigürasyonundaki &quot;%1&quot; modülü yerleştirilemedi!</source>
        <translation>The project file is damaged: the module &quot;%1&quot; of the hardware configuration could not be placed!</translation>
    </message>
    <message>
        <source>Seçili modülü konfigürasyona ekle</source>
        <translation>Add the chosen module to the configuration</translation>
    </message>
    <message>
        <source>Seçili modülü konfigürasyondan çıkart</source>
        <translation>Take the chosen module out of the configuration</translation>
    </message>
    <message>
        <source>Seçili modülü bir sola kaydır</source>
        <translation>Move the chosen module one place left</translation>
    </message>
    <message>
        <source>Seçili modülü bir sağa kaydır</source>
        <translation>Move the chosen module one place right</translation>
    </message>
    <message>
        <source>%1 (slot %2), &quot;%3&quot; satırı (%4), &quot;%5&quot; sütunu: %6</source>
        <translation>%1 (slot %2), row &quot;%3&quot; (%4), column &quot;%5&quot;: %6</translation>
    </message>
    <message numerus="yes">
        <source>%1 konfigürasyondan çıkartılırsa operandlarının %n kullanımı boşalacak. Aynı modelde bir modül eklendiğinde onun etiket adlarını alır ve boşalan her yer operandını yeniden alır. Devam edilsin mi?</source>
        <translation>
            <numerusform>If %1 is taken out of the configuration, %n use of its operands will be emptied. A module of the same model added afterwards takes its tag names, and every emptied place takes its operand again. Go on?</numerusform>
            <numerusform>If %1 is taken out of the configuration, %n uses of its operands will be emptied. A module of the same model added afterwards takes its tag names, and every emptied place takes its operand again. Go on?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 donanım yapılandırmasının satırına göre %2 tipine çevrildi; şu yerler onu bu tipte okumaz, derleme durur: %3.</source>
        <translation>%1 was changed to type %2 as its row of the hardware configuration says; these places do not read it as that type, and the build stops: %3.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_object</name>
    <message>
        <source>Komut bu alana sığmıyor: başka bir komutla ya da bağlantıyla çakışıyor.</source>
        <translation>The command does not fit in this place: it overlaps another command or a connection.</translation>
    </message>
    <message>
        <source>Komutun girişi bağlı değil: solundaki komutun çıkış noktasından bu komutun giriş noktasına bir bağlantı çekiniz.</source>
        <translation>The command&apos;s input is not connected: draw a connection from the output point of the command on its left to this command&apos;s input point.</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Yatay</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>%1 okunamadı: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_operandDegerForm</name>
    <message>
        <source>Değişken ya da sabit girin.</source>
        <translation>Enter a variable or a constant.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Dizinin boyutunu girin.</source>
        <translation>Enter the size of the array.</translation>
    </message>
    <message>
        <source>Değişken hakkında detay bilgisi girin.</source>
        <translation>Enter details about the variable.</translation>
    </message>
    <message>
        <source>Kalıcı</source>
        <translation>Retentive</translation>
    </message>
    <message>
        <source>Tanımlanmamış dizi kullanımı.</source>
        <translation>Use of an undefined array.</translation>
    </message>
    <message>
        <source>Değişken dizi olarak tanımlanmamış.</source>
        <translation>The variable is not defined as an array.</translation>
    </message>
    <message>
        <source>Değişken dizi olarak tanımlanmış.
Köşeli parantezler eksik.
</source>
        <translation>The variable is defined as an array.
The square brackets are missing.
</translation>
    </message>
    <message>
        <source>Tanımlanmamış değişken: %1 
</source>
        <translation>Undefined variable: %1 
</translation>
    </message>
    <message>
        <source>İndis olarak kullanılan değişkenin veri tipi: %1 dizinin veri tipi: %2 aynı değil.</source>
        <translation>The data type of the variable used as index: %1 is not the data type of the array: %2.</translation>
    </message>
    <message>
        <source>İndis sınırın dışında.
 İndis: %1 Dizi boyutu: %2</source>
        <translation>The index lies outside the limits.
 Index: %1 Array size: %2</translation>
    </message>
    <message>
        <source>Değişkenin başlangıç değeri</source>
        <translation>Initial value of the variable</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_operandEntry</name>
    <message>
        <source>Bu operandı burada değiştiremezsiniz!</source>
        <translation>You cannot change this operand here!</translation>
    </message>
    <message>
        <source>Önce alt programı seçiniz!</source>
        <translation>Choose the sub-program first!</translation>
    </message>
    <message>
        <source>PID bloğu seçildi</source>
        <translation>PID block chosen</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_operandManager</name>
    <message numerus="yes">
        <source> ve %n yer daha</source>
        <translation>
            <numerusform> and %n more place</numerusform>
            <numerusform> and %n more places</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 tipine çevrilmedi: %3.</source>
        <translation>%1 was not changed to type %2: %3.</translation>
    </message>
    <message>
        <source>%1 %2 tipine çevrilmedi: bir dizi elemanı dizisinin tipindedir (%3 %4 tipinde).</source>
        <translation>%1 was not changed to type %2: an array element is of its array's type (%3 is of type %4).</translation>
    </message>
    <message>
        <source>%1 için %2</source>
        <translation>for %1, %2</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_oprwatch_tabWidget</name>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_oprwatch_tablo</name>
    <message>
        <source>Tablo ekle</source>
        <translation>Add table</translation>
    </message>
    <message>
        <source>Tablo sil</source>
        <translation>Delete table</translation>
    </message>
    <message>
        <source>Tablo </source>
        <translation>Table </translation>
    </message>
</context>
<context>
    <name>lumera::_cl_pager</name>
    <message>
        <source>Geri</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Uyar</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>Sonuç</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_pagerm</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Komutlar</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_parametrewidget</name>
    <message>
        <source>Parametre</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Veri tipi</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Fonksiyon
Giriş/Çıkış</source>
        <translation>Function
input/output</translation>
    </message>
    <message>
        <source>Giriş</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Değişken</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Parametre açıklaması boş girilmemelidir!</source>
        <translation>The parameter description must not be empty!</translation>
    </message>
    <message>
        <source>Operand proje içinde kullanılmış. Yeni değişken tipinin uyumsuzluk çıkarabileceğini kontrol ediniz!</source>
        <translation>The operand is used in the project. Check that the new variable type does not cause a mismatch!</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_passwordDialog</name>
    <message>
        <source>Şifre</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Alt program koruma şifresini giriniz:</source>
        <translation>Enter the sub-program&apos;s protection password:</translation>
    </message>
    <message>
        <source>Şifreyi tekrar giriniz:</source>
        <translation>Enter the password again:</translation>
    </message>
    <message>
        <source>Şifreler aynı değil.</source>
        <translation>The passwords are not the same.</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_picitem</name>
    <message>
        <source>okunamadı</source>
        <translation>could not be read</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_pictureBatch</name>
    <message>
        <source>Durdur</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Resimler okunuyor ve çiziliyor: %1 / %2</source>
        <translation>Reading and drawing the pictures: %1 / %2</translation>
    </message>
    <message>
        <source>Resimler beklenirken durduruldu.</source>
        <translation>Stopped while waiting for the pictures.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_pictureCache</name>
    <message>
        <source>dosya boş</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>bir resim olarak okunamadı</source>
        <translation>could not be read as a picture</translation>
    </message>
    <message>
        <source>bir çizim olarak okunamadı</source>
        <translation>could not be read as a drawing</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_pidCikisliModul</name>
    <message>
        <source>PID adı</source>
        <translation>PID name</translation>
    </message>
    <message>
        <source>PID bloğu %1 operandı</source>
        <translation>Operand %1 of the PID block</translation>
    </message>
    <message>
        <source>Autotune</source>
        <translation>Autotune</translation>
    </message>
    <message>
        <source>AutotuneSt</source>
        <translation>AutotuneSt</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_plainCpuModule</name>
    <message>
        <source>Dijital Girişler</source>
        <translation>Digital inputs</translation>
    </message>
    <message>
        <source>Dijital Çıkışlar</source>
        <translation>Digital outputs</translation>
    </message>
    <message>
        <source>Özel adresler</source>
        <translation>Special addresses</translation>
    </message>
    <message>
        <source>WQD Server</source>
        <translation>WQD server</translation>
    </message>
    <message>
        <source>Değer</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_plainIoModule</name>
    <message>
        <source>Dijital Girişler</source>
        <translation>Digital inputs</translation>
    </message>
    <message>
        <source>Dijital Çıkışlar</source>
        <translation>Digital outputs</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_plainModule</name>
    <message>
        <source>Etiket</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_plainTemperatureModule</name>
    <message>
        <source>Sıcaklık Girişleri</source>
        <translation>Temperature inputs</translation>
    </message>
    <message>
        <source>Değer</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>%1. Kanal ölçümü</source>
        <translation>Channel %1 measurement</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_plcinfo</name>
    <message>
        <source>Değişken kullanımı :</source>
        <translation>Variable use :</translation>
    </message>
    <message>
        <source>Program boyutu :</source>
        <translation>Program size :</translation>
    </message>
    <message>
        <source>PLC&apos;ye bootloader dosyasını yükleyiniz!</source>
        <translation>Download the bootloader file to the PLC!</translation>
    </message>
    <message>
        <source>PLC Adı: </source>
        <translation>PLC name: </translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>  Bootloader no:</source>
        <translation>  Bootloader no.:</translation>
    </message>
    <message>
        <source>PLC Firmware Eski! Güncelleyiniz..</source>
        <translation>The PLC firmware is old! Update it..</translation>
    </message>
    <message>
        <source>Firmware güncel</source>
        <translation>Firmware up to date</translation>
    </message>
    <message>
        <source>WQD Server: </source>
        <translation>WQD server: </translation>
    </message>
    <message>
        <source>  / Bağlı.</source>
        <translation>  / Connected.</translation>
    </message>
    <message>
        <source>WQD Server:Bağlı değil!</source>
        <translation>WQD server: not connected!</translation>
    </message>
    <message>
        <source>Tarama hızı:</source>
        <translation>Scan rate:</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_programChecksum</name>
    <message>
        <source>okunamadı</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>PLC&apos;deki programın sağlaması okunamadı</source>
        <translation>The checksum of the program in the PLC could not be read</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_programEnd</name>
    <message>
        <source>Oturumun kapanması durduruldu: kaydedilmemiş çalışma hiçbir dosyaya yazılamadı. %1</source>
        <translation>The end of the session was called off: unsaved work could not be written to any file. %1</translation>
    </message>
    <message>
        <source>Oturum kapanıyor: %1</source>
        <translation>The session is ending: %1</translation>
    </message>
    <message>
        <source>Oturumun kapanması durduruldu: %1</source>
        <translation>The end of the session was called off: %1</translation>
    </message>
    <message>
        <source>cihaz kartlarında gönderilmemiş giriş var: %1</source>
        <translation>device cards hold entries not yet sent: %1</translation>
    </message>
    <message>
        <source>Program sonlandırılıyor: cihaz kartlarında gönderilmemiş giriş kayboldu: %1</source>
        <translation>The program is ending: entries not yet sent on device cards are lost: %1</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_projectFileName</name>
    <message>
        <source>%1: ad bu klasör için çok uzun; projenin yanına yazılan dosyalar (adres listesi, yedek ve yazılırken kullanılan geçici dosyalar) bu adla yazılamaz. Proje dosyasının adı burada en çok %2 bayt olabilir, bu ad %3 bayt (Türkçe harfler ikişer bayt sayılır).</source>
        <translation>%1: the name is too long for this folder; the files written beside the project (the address list, the backup and the temporary files they are written through) cannot be named after it. The project file&apos;s name may take at most %2 bytes here, this one takes %3 (a Turkish letter counts two bytes).</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_projekunyesi</name>
    <message>
        <source>Proje Özellikleri</source>
        <translation>Project properties</translation>
    </message>
    <message>
        <source>Proje adı</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Dosya yolu</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>Yazan</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Oluşturma tarihi</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Son revizyon tarihi</source>
        <translation>Last revised</translation>
    </message>
    <message>
        <source>Revizyon no.</source>
        <translation>Revision no.</translation>
    </message>
    <message>
        <source>Geri yükleme</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Göster</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Geri yükleme şifresi</source>
        <translation>Upload password</translation>
    </message>
    <message>
        <source>Aktif</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>KYBPort</source>
        <translation>KYBPort</translation>
    </message>
    <message>
        <source>Kullanıcı adı</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Şifre</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Proje anahtarı</source>
        <translation>Project key</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Portal kullanıcı adı, şifre ve proje anahtarı yalnız Latin-1 harfleri içerebilir!</source>
        <translation>The portal user name, password and project key can hold only Latin-1 letters!</translation>
    </message>
    <message>
        <source>Proje özellikleri, KYBPort &quot;%1&quot; alanı: %2</source>
        <translation>Project properties, KYBPort field &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>KYB PLC dosyaları (*.zpr)</source>
        <translation>KYB PLC files (*.zpr)</translation>
    </message>
    <message>
        <source>Proje özellikleri, &quot;Dosya yolu&quot; alanı: %1</source>
        <translation>Project properties, &quot;File path&quot; field: %1</translation>
    </message>
    <message>
        <source>Geri yükleme açıkken şifre boş olamaz!</source>
        <translation>The restore password cannot be empty while restore is enabled!</translation>
    </message>
    <message>
        <source>Proje özellikleri, &quot;%1&quot; alanı: %2</source>
        <translation>Project properties, field &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_recoveryWindow</name>
    <message>
        <source>Kurtarma Dosyası Bulundu</source>
        <translation>Recovery file found</translation>
    </message>
    <message>
        <source>Kurtarma Dosyaları Bulundu</source>
        <translation>Recovery files found</translation>
    </message>
    <message>
        <source>Bu proje için bir kurtarma dosyası bulundu.
Program son kullanımda beklenmedik şekilde kapanmış olabilir.</source>
        <translation>A recovery file was found for this project.
The program may have ended unexpectedly when it was last used.</translation>
    </message>
    <message>
        <source>Bu proje için %1 kurtarma dosyası bulundu.
Program son kullanımda beklenmedik şekilde kapanmış olabilir.</source>
        <translation>%1 recovery files of this project were found.
The program may have ended unexpectedly when it was last used.</translation>
    </message>
    <message>
        <source>&quot;Kurtar&quot;: kopya projenin sekmesinde açılır; &quot;Kaydet&quot; onu projenin dosyasına kaydeder. &quot;Sonra&quot;: kopya kalır, proje kendi dosyasından açılır. &quot;Sil&quot;: kopya silinir.</source>
        <translation>&quot;Recover&quot;: the copy opens in the project&apos;s tab; &quot;Save&quot; saves it into the project&apos;s file. &quot;Later&quot;: the copy stays, the project opens from its own file. &quot;Delete&quot;: the copy is deleted.</translation>
    </message>
    <message>
        <source>&quot;Kurtar&quot;: kopya projesinin sekmesinde açılır; &quot;Kaydet&quot; onu projenin dosyasına kaydeder. &quot;Sonra&quot;: kopya kalır ve yeniden sorulur. &quot;Sil&quot;: kopya silinir.</source>
        <translation>&quot;Recover&quot;: the copy opens in its project&apos;s tab; &quot;Save&quot; saves it into the project&apos;s file. &quot;Later&quot;: the copy stays and is offered again. &quot;Delete&quot;: the copy is deleted.</translation>
    </message>
    <message>
        <source>Açılamayan bozuk bir kopya &quot;Kenara al&quot; ile yeni bir adla saklanır.</source>
        <translation>&quot;Set aside&quot; keeps a damaged copy that cannot be opened under a new name.</translation>
    </message>
    <message>
        <source>Tümünü kurtar</source>
        <translation>Recover all</translation>
    </message>
    <message>
        <source>Tümü sonra</source>
        <translation>All later</translation>
    </message>
    <message>
        <source>Tümünü sil</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kopya: %1</source>
        <translation>Copy: %1</translation>
    </message>
    <message>
        <source>bilinmiyor</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>Yazıldığı an: %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>veri klasöründe</source>
        <translation>in the data folder</translation>
    </message>
    <message>
        <source>projenin yanında</source>
        <translation>beside the project</translation>
    </message>
    <message>
        <source>Kurtar</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Kenara al</source>
        <translation>Set aside</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Proje dosyası bu kopyanın yapıldığı kayıtta; kopya ondan sonraki değişiklikleri tutar.</source>
        <translation>The project file holds the save this copy was made from; the copy holds the changes made after it.</translation>
    </message>
    <message>
        <source>Bu kopyanın projesi bilinmiyor; kurtarılırsa nereye kaydedileceği sorulur.</source>
        <translation>The project of this copy is not known; if it is recovered, you are asked where to save it.</translation>
    </message>
    <message>
        <source>Proje dosyası okunamıyor (%1).</source>
        <translation>The project file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Bu kopyanın projenin hangi kaydından yapıldığı bilinmiyor; proje dosyasının son kaydı: %1. Kurtarılırsa ilk kayıt dosyanın yerine geçmeden önce sorar.</source>
        <translation>It is not known from which save of the project this copy was made; the project file was last saved: %1. If it is recovered, its first save asks before it replaces the file.</translation>
    </message>
    <message>
        <source>Projenin dosyası yok; kurtarılırsa ilk kayıtta yazılır.</source>
        <translation>The project has no file; if it is recovered, its first save writes it.</translation>
    </message>
    <message>
        <source>Bozuk kopya, açılamaz: %1.</source>
        <translation>Damaged copy, cannot be opened: %1.</translation>
    </message>
    <message>
        <source>Proje dosyası, bu kopyanın dayandığı kayıttan (%2) sonra yeniden kaydedildi: %1. Kurtarılırsa ilk kayıt dosyanın yerine geçmeden önce sorar ve dosyanın şimdiki halini saklar.</source>
        <translation>The project file was saved again after the save this copy builds on (%2): %1. If it is recovered, its first save asks before it replaces the file, and keeps the file as it is now.</translation>
    </message>
    <message>
        <source>yok</source>
        <translation>none</translation>
    </message>
    <message numerus="yes">
        <source>Önceki çalışmalardan kalan %n kurtarma dosyası bulundu.
Program son kullanımda beklenmedik şekilde kapanmış olabilir.</source>
        <translation>
            <numerusform>%n recovery file left by earlier runs was found.
The program may have ended unexpectedly when it was last used.</numerusform>
            <numerusform>%n recovery files left by earlier runs were found.
The program may have ended unexpectedly when it was last used.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumera::_cl_recyclebin</name>
    <message>
        <source>Silinecek etiket veya satırları buraya sürükleyiniz.</source>
        <translation>Drag the labels or rungs to be deleted here.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_refusedCellEntry</name>
    <message>
        <source>&quot;%1&quot; satırı, &quot;%2&quot; sütunu: %3</source>
        <translation>Row &quot;%1&quot;, column &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot; satırı, &quot;%3&quot; sütunu: %4</source>
        <translation>%1, row &quot;%2&quot;, column &quot;%3&quot;: %4</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_rowtabloWidgetitem</name>
    <message>
        <source>Dizi boyu 0 ile 65535 arasında bir tam sayı olmalıdır: %1</source>
        <translation>The array size must be a whole number from 0 to 65535: %1</translation>
    </message>
    <message>
        <source>Kalıcı operand enerjilenmede sakladığı değerle başlar; enerjilenme değeri kullanılmaz. Değer için önce Kalıcı işaretini kaldırınız.</source>
        <translation>A retentive operand starts at power-on with the value it kept; a power-on value is not used. Untick Retentive first to give one.</translation>
    </message>
    <message>
        <source>Bu veri tipinin Modbus adresleri dolu!</source>
        <translation>The Modbus addresses of this data type are all taken!</translation>
    </message>
    <message>
        <source>Girilen değer numerik değil!</source>
        <translation>The value entered is not numeric!</translation>
    </message>
    <message>
        <source>Adresin aynısı başka değişkende kullanılmış!</source>
        <translation>The same address is used by another variable!</translation>
    </message>
    <message>
        <source>Adres aralık dışında veya aynısı kullanılmış!</source>
        <translation>The address is out of range or already used!</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_saveFileDialog</name>
    <message>
        <source>ve</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Dosya adı çift tırnak (&quot;) içeremez: %1
Tırnak içindeki bölüm ayrı bir dosya yolu olarak okunur ve dosya başka bir yere yazılırdı. Tırnaksız bir ad yazınız.</source>
        <translation>A file name cannot contain a double quote (&quot;): %1
The part between quotes would be read as a path of its own and the file written somewhere else. Type a name without quotes.</translation>
    </message>
    <message>
        <source>%1: ad bu klasör için çok uzun; dosya%2 yazılırken yanında adından uzun geçici bir ad alır. Dosyanın adı burada en çok %3 bayt olabilir, bu ad %4 bayt (Türkçe harfler ikişer bayt sayılır).</source>
        <translation>%1: name too long for this folder; while the file%2 is written, a temporary name longer than its own is taken beside it. Here the file&apos;s name may have at most %3 bytes, this name has %4 bytes (Turkish letters count two bytes each).</translation>
    </message>
    <message>
        <source> ve yanına yazılan %1 dosyası</source>
        <translation> and the %1 file written beside it</translation>
    </message>
    <message>
        <source>Dosyanın adında görünen bir harf ya da işaret yok; listede adsız görünürdü. Görünen bir ad yazınız.</source>
        <translation>The file&apos;s name has no letter or sign that shows; it would look nameless in the list. Type a name that shows.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_serverAddressText</name>
    <message>
        <source>Sunucu adresi boş.</source>
        <translation>The server address is empty.</translation>
    </message>
    <message>
        <source>Sunucu adresi en çok 253 karakter olabilir.</source>
        <translation>The server address can be at most 253 characters long.</translation>
    </message>
    <message>
        <source>Geçersiz IPv6 adresi.</source>
        <translation>Invalid IPv6 address.</translation>
    </message>
    <message>
        <source>Sunucu adresi yalnız harf, rakam, tire ve noktadan oluşan bir ad ya da bir IP adresi olabilir.</source>
        <translation>The server address can only be a name of letters, digits, hyphens and dots, or an IP address.</translation>
    </message>
    <message>
        <source>Sunucu adresinde boş bir bölüm var: iki nokta yan yana, ya da başta veya sonda nokta.</source>
        <translation>The server address has an empty part: two dots side by side, or a dot at the start or the end.</translation>
    </message>
    <message>
        <source>Sunucu adının bir bölümü en çok 63 karakter olabilir.</source>
        <translation>A part of the server name can be at most 63 characters long.</translation>
    </message>
    <message>
        <source>Sunucu adının bir bölümü tire ile başlayamaz ya da bitemez.</source>
        <translation>A part of the server name cannot start or end with a hyphen.</translation>
    </message>
    <message>
        <source>Port numarası boş.</source>
        <translation>The port number is empty.</translation>
    </message>
    <message>
        <source>Geçersiz IPv4 adresi: dört bölüm, her biri 0...255 arasında.</source>
        <translation>Invalid IPv4 address: four parts, each between 0 and 255.</translation>
    </message>
    <message>
        <source>Port numarası 1 ... 65535 arasında bir tam sayı olmalıdır.</source>
        <translation>The port number must be a whole number between 1 and 65535.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_settings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_sicaklikModulu</name>
    <message>
        <source>PID adı</source>
        <translation>PID name</translation>
    </message>
    <message>
        <source>PID bloğu %1 operandı</source>
        <translation>Operand %1 of the PID block</translation>
    </message>
    <message>
        <source>PID bloğu %1 emniyet sıcaklığı</source>
        <translation>Safety temperature of PID block %1</translation>
    </message>
    <message>
        <source>Sensör Giriş 0.Kanal</source>
        <translation>Sensor input channel 0</translation>
    </message>
    <message>
        <source>Sensör Giriş 1.Kanal</source>
        <translation>Sensor input channel 1</translation>
    </message>
    <message>
        <source>Sensör Giriş 2.Kanal</source>
        <translation>Sensor input channel 2</translation>
    </message>
    <message>
        <source>Sensör Giriş 3.Kanal</source>
        <translation>Sensor input channel 3</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>PT1000</source>
        <translation>PT1000</translation>
    </message>
    <message>
        <source>TC B Tipi</source>
        <translation>TC B type</translation>
    </message>
    <message>
        <source>TC E Tipi</source>
        <translation>TC E type</translation>
    </message>
    <message>
        <source>TC J Tipi</source>
        <translation>TC J type</translation>
    </message>
    <message>
        <source>TC K Tipi</source>
        <translation>TC K type</translation>
    </message>
    <message>
        <source>TC N Tipi</source>
        <translation>TC N type</translation>
    </message>
    <message>
        <source>TC R Tipi</source>
        <translation>TC R type</translation>
    </message>
    <message>
        <source>TC S Tipi</source>
        <translation>TC S type</translation>
    </message>
    <message>
        <source>TC T Tipi</source>
        <translation>TC T type</translation>
    </message>
    <message>
        <source>NTC Tipi</source>
        <translation>NTC type</translation>
    </message>
    <message>
        <source>mV Tipi</source>
        <translation>mV type</translation>
    </message>
    <message>
        <source>Ohm Tipi</source>
        <translation>Ohm type</translation>
    </message>
    <message>
        <source>2 Kablolu</source>
        <translation>2-wire</translation>
    </message>
    <message>
        <source>3 Kablolu</source>
        <translation>3-wire</translation>
    </message>
    <message>
        <source>4 Kablolu</source>
        <translation>4-wire</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Sensör tipi</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>Sensör değeri</source>
        <translation>Sensor value</translation>
    </message>
    <message>
        <source>Sensör filtresi</source>
        <translation>Sensor filter</translation>
    </message>
    <message>
        <source>Sensör durumu</source>
        <translation>Sensor status</translation>
    </message>
    <message>
        <source>Kablo sayısı</source>
        <translation>Number of wires</translation>
    </message>
    <message>
        <source>%1: %2. kanalın sensör tipi &quot;%3&quot; tanınmıyor.</source>
        <translation>%1: the sensor type &quot;%3&quot; of channel %2 is not known.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_tablo</name>
    <message>
        <source>Aynı isim projede tanımlanmış!</source>
        <translation>The same name is defined in the project!</translation>
    </message>
    <message>
        <source>Girilmiş değişken adı hatalı!</source>
        <translation>The variable name entered is wrong!</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Girilen değer </source>
        <translation>The value entered </translation>
    </message>
    <message>
        <source> arasında olmalıdır!</source>
        <translation> must be between these!</translation>
    </message>
    <message>
        <source>Geçersiz IP adresi: %1 (her bölüm 0...255 arasında olmalıdır)</source>
        <translation>Invalid IP address: %1 (each part must be between 0 and 255)</translation>
    </message>
    <message>
        <source>PLC&apos;deki değer kalır</source>
        <translation>The controller&apos;s value stays</translation>
    </message>
    <message>
        <source>PLC bu değeri enerji kesilince de saklar. Boş bırakılırsa PLC&apos;nin sakladığı değer kalır; yazılan bir değer ise her enerjilenmede bu değeri verir.</source>
        <translation>The controller keeps this value over a power loss. Left empty, the value the controller kept stays; a value typed here is given at every power-on.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_tabloDelegate</name>
    <message>
        <source>İmaj dosyaları (*.png *.svg *.jpg)</source>
        <translation>Image files (*.png *.svg *.jpg)</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_tartimModulu</name>
    <message>
        <source>Sensor 0 Loadcell parametreleri</source>
        <translation>Sensor 0 load cell parameters</translation>
    </message>
    <message>
        <source>Sensor 0 Sensör Kontrol</source>
        <translation>Sensor 0 sensor check</translation>
    </message>
    <message>
        <source>Sensor 0 Yük Kalibrasyonu</source>
        <translation>Sensor 0 load calibration</translation>
    </message>
    <message>
        <source>Sensor 0 mV Kalibrasyonu</source>
        <translation>Sensor 0 mV calibration</translation>
    </message>
    <message>
        <source>Sensor 0 Gravity Correction</source>
        <translation>Sensor 0 gravity correction</translation>
    </message>
    <message>
        <source>Sensor 1 Loadcell parametreleri</source>
        <translation>Sensor 1 load cell parameters</translation>
    </message>
    <message>
        <source>Sensor 1 Sensör Kontrol</source>
        <translation>Sensor 1 sensor check</translation>
    </message>
    <message>
        <source>Sensor 1 Yük Kalibrasyonu</source>
        <translation>Sensor 1 load calibration</translation>
    </message>
    <message>
        <source>Sensor 1 mV Kalibrasyonu</source>
        <translation>Sensor 1 mV calibration</translation>
    </message>
    <message>
        <source>Sensor 1 Gravity Correction</source>
        <translation>Sensor 1 gravity correction</translation>
    </message>
    <message>
        <source>2 Noktalı kalibrasyon</source>
        <translation>2-point calibration</translation>
    </message>
    <message>
        <source>3 Noktalı kalibrasyon</source>
        <translation>3-point calibration</translation>
    </message>
    <message>
        <source>Yük hücresi kapasitesi
Tam yük</source>
        <translation>Load cell capacity
full load</translation>
    </message>
    <message>
        <source>Çıkış kazancı (mV/V)</source>
        <translation>Output gain (mV/V)</translation>
    </message>
    <message>
        <source>Taksimat aralığı (d)</source>
        <translation>Division size (d)</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Manuel sıfır aralığı
(±n% @ FC)</source>
        <translation>Manual zero range
(±n% @ FC)</translation>
    </message>
    <message>
        <source>Otomatik sıfır takip
 aralığı (d)</source>
        <translation>Automatic zero tracking
 range (d)</translation>
    </message>
    <message>
        <source>Stabilite algılama
 periyodu (sn)</source>
        <translation>Stability detection
 period (s)</translation>
    </message>
    <message>
        <source>Stabilite algılama
 aralığı (d)</source>
        <translation>Stability detection
 range (d)</translation>
    </message>
    <message>
        <source>Üst aşım 
algılama (FC+n%)</source>
        <translation>Overload 
detection (FC+n%)</translation>
    </message>
    <message>
        <source>Alt aşım 
algılama (0+n%)</source>
        <translation>Underload 
detection (0+n%)</translation>
    </message>
    <message>
        <source>Kalibrasyon yöntemi</source>
        <translation>Calibration method</translation>
    </message>
    <message>
        <source>Unipolar/Bipolar
 ölçüm seçimi</source>
        <translation>Unipolar/bipolar
 measurement</translation>
    </message>
    <message>
        <source>ADC ham veri adresi</source>
        <translation>ADC raw data address</translation>
    </message>
    <message>
        <source>Sensör durum adresi</source>
        <translation>Sensor status address</translation>
    </message>
    <message>
        <source>Proses durum adresi</source>
        <translation>Process status address</translation>
    </message>
    <message>
        <source>Dara tetik adresi</source>
        <translation>Tare trigger address</translation>
    </message>
    <message>
        <source>Dara sıfırlama tetik adresi</source>
        <translation>Tare reset trigger address</translation>
    </message>
    <message>
        <source>Sıfırlama tetik adresi</source>
        <translation>Zero trigger address</translation>
    </message>
    <message>
        <source>Net ağırlık adresi</source>
        <translation>Net weight address</translation>
    </message>
    <message>
        <source>Dara ağırlık adresi</source>
        <translation>Tare weight address</translation>
    </message>
    <message>
        <source>Brüt ağırlık adresi</source>
        <translation>Gross weight address</translation>
    </message>
    <message>
        <source>Kalibrasyon başlat adresi</source>
        <translation>Calibration start address</translation>
    </message>
    <message>
        <source>Yük 0 kalibrasyon tetik adresi</source>
        <translation>Load 0 calibration trigger address</translation>
    </message>
    <message>
        <source>Yük 1 kalibrasyon tetik adresi</source>
        <translation>Load 1 calibration trigger address</translation>
    </message>
    <message>
        <source>Yük 2 kalibrasyon tetik adresi</source>
        <translation>Load 2 calibration trigger address</translation>
    </message>
    <message>
        <source>Yük 0 değeri</source>
        <translation>Load 0 value</translation>
    </message>
    <message>
        <source>Yük 1 değeri</source>
        <translation>Load 1 value</translation>
    </message>
    <message>
        <source>Yük 2 değeri</source>
        <translation>Load 2 value</translation>
    </message>
    <message>
        <source>Eşdeğer giriş kalibrasyon tetik adresi</source>
        <translation>Equivalent input calibration trigger address</translation>
    </message>
    <message>
        <source>Yük hücresi çıkışı (mV/V)@RC</source>
        <translation>Load cell output (mV/V)@RC</translation>
    </message>
    <message>
        <source>Yük hücresi sıfır dengesi (mV/V)@0</source>
        <translation>Load cell zero balance (mV/V)@0</translation>
    </message>
    <message>
        <source>Yerçekimi düzeltme tetik adresi</source>
        <translation>Gravity correction trigger address</translation>
    </message>
    <message>
        <source>Kalibrasyon konumu yerçekimi adresi</source>
        <translation>Calibration site gravity address</translation>
    </message>
    <message>
        <source>Kullanım konumu yerçekimi adresi</source>
        <translation>Site of use gravity address</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>%1: %2. kanalın &quot;%3&quot; seçimi &quot;%4&quot; tanınmıyor.</source>
        <translation>%1: the &quot;%3&quot; choice &quot;%4&quot; of channel %2 is not known.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_toolRunner</name>
    <message>
        <source>%1 çalıştırılamadı (%2)</source>
        <translation>%1 could not be run (%2)</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_typedPath</name>
    <message>
        <source>Dosya yolu ve adını giriniz</source>
        <translation>Enter the file&apos;s path and name</translation>
    </message>
    <message>
        <source>%1 bir klasör; dosyanın adını da yazınız.</source>
        <translation>%1 is a folder; type the file&apos;s name too.</translation>
    </message>
    <message>
        <source>%1 klasörü yok.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_wPIDTab</name>
    <message>
        <source>%1, &quot;%2&quot; satırı, &quot;%3&quot; sütunu: %4 &quot;%5&quot;</source>
        <translation>%1, row &quot;%2&quot;, column &quot;%3&quot;: %4 &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1 projede tanımlı bir operand; proses değeri donanım konfigürasyonunun bir operandı ya da yeni bir ad olabilir.</source>
        <translation>%1 is an operand defined in the project; the process value can be an operand of the hardware configuration or a new name.</translation>
    </message>
    <message>
        <source>%1 proses değeri olarak bağlanamadı.</source>
        <translation>%1 could not be bound as the process value.</translation>
    </message>
    <message>
        <source>%1 donanım konfigürasyonunun bir operandı; açılış değerini konfigürasyon verir.</source>
        <translation>%1 is an operand of the hardware configuration; the configuration gives its power-on value.</translation>
    </message>
    <message>
        <source>%1 projede tanımlı bir operand; proses değeri donanım konfigürasyonunun bir operandı ya da bloğun kendi operandı %2 olabilir.</source>
        <translation>%1 is an operand defined in the project; the process value can be an operand of the hardware configuration or the block&apos;s own operand %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adında tanımlı bir operand yok; proses değeri donanım konfigürasyonunun bir operandı ya da bloğun kendi operandı %2 olabilir.</source>
        <translation>No operand named &quot;%1&quot; is declared; the process value can be an operand of the hardware configuration or the block&apos;s own operand %2.</translation>
    </message>
    <message>
        <source>%1 PID bloğunun kendi operandı; adı burada değiştirilemez.</source>
        <translation>%1 is the PID block&apos;s own operand; its name cannot be changed here.</translation>
    </message>
    <message>
        <source>Bu satırın operandını PID bloğu kendisi yapar; burada bir ad girilemez.</source>
        <translation>The PID block makes the operand of this row itself; no name can be entered here.</translation>
    </message>
    <message>
        <source>%1 operandının adı %2 oldu.</source>
        <translation>Operand %1 is now named %2.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot; satırı, &quot;%3&quot; sütunu: %4</source>
        <translation>%1, row &quot;%2&quot;, column &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot; satırı</source>
        <translation>%1, row &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_webExportRefusal</name>
    <message numerus="yes">
        <source>…ve %n neden daha &quot;Bul&quot; listesinde.</source>
        <translation>
            <numerusform>…and %n more reason in &quot;Find&quot;.</numerusform>
            <numerusform>…and %n more reasons in &quot;Find&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumera::_cl_webStoredCells</name>
    <message>
        <source>Sayfa &quot;%1&quot;, &quot;%2&quot; nesnesi, &quot;%3&quot; özelliği: %4%5</source>
        <translation>Page &quot;%1&quot;, object &quot;%2&quot;, property &quot;%3&quot;: %4%5</translation>
    </message>
    <message>
        <source>Sayfa &quot;%1&quot;, sayfa ayarı &quot;%2&quot;: %3%4</source>
        <translation>Page &quot;%1&quot;, page setting &quot;%2&quot;: %3%4</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_websocket_server</name>
    <message>
        <source>Yazma isteği eksik ya da bozuk.</source>
        <translation>The write request is incomplete or damaged.</translation>
    </message>
    <message>
        <source>Bu sayfa bu değeri yazamaz; sayfaları yeniden dışa aktarınız.</source>
        <translation>This page cannot write this value; export the pages again.</translation>
    </message>
    <message>
        <source>Sayfalar yalnız çevrimdışı simülasyon çalışırken değer yazabilir!</source>
        <translation>Pages can write values only while the offline simulation runs!</translation>
    </message>
    <message>
        <source>Simülasyon değer almıyor.</source>
        <translation>The simulation takes no values.</translation>
    </message>
    <message>
        <source>Simülasyon değeri almadı.</source>
        <translation>The simulation did not take the value.</translation>
    </message>
</context>
<context>
    <name>lumera::_cl_yukHucresiModulu</name>
    <message>
        <source>Sensör Giriş 0.Kanal</source>
        <translation>Sensor input channel 0</translation>
    </message>
    <message>
        <source>Sensör Giriş 1.Kanal</source>
        <translation>Sensor input channel 1</translation>
    </message>
    <message>
        <source>4 Kablolu</source>
        <translation>4-wire</translation>
    </message>
    <message>
        <source>6 Kablolu</source>
        <translation>6-wire</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Tam yük değeri</source>
        <translation>Full load value</translation>
    </message>
    <message>
        <source>Ölçme voltajı mV/V</source>
        <translation>Measuring voltage mV/V</translation>
    </message>
    <message>
        <source>Giriş değeri</source>
        <translation>Input value</translation>
    </message>
    <message>
        <source>Giriş durumu</source>
        <translation>Input status</translation>
    </message>
    <message>
        <source>Kablo sayısı</source>
        <translation>Number of wires</translation>
    </message>
</context>
<context>
    <name>lumera::_clmodulbase</name>
    <message>
        <source>Versiyon :</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Bölüm :</source>
        <translation>Section :</translation>
    </message>
    <message>
        <source>Değişken adı karakter hatası!</source>
        <translation>The variable name has an invalid character!</translation>
    </message>
    <message>
        <source>veri tipi &quot;%1&quot; tanınmıyor</source>
        <translation>the data type &quot;%1&quot; is not known</translation>
    </message>
    <message>
        <source>adres &quot;%1&quot; 0...65535 arasında olmalıdır</source>
        <translation>the address &quot;%1&quot; must be between 0...65535</translation>
    </message>
    <message>
        <source>Tag %1: %2</source>
        <translation>Tag %1: %2</translation>
    </message>
    <message>
        <source>Modbus cihaz dosyası okunamadı, hiçbir etiket alınmadı! Satır %1: %2</source>
        <translation>The Modbus device file could not be read, no tag was taken! Line %1: %2</translation>
    </message>
    <message>
        <source>Modbus cihaz dosyasında etiket bulunamadı, hiçbir etiket alınmadı!</source>
        <translation>No tag was found in the Modbus device file, no tag was taken!</translation>
    </message>
    <message>
        <source>Modbus cihaz dosyası: </source>
        <translation>Modbus device file: </translation>
    </message>
    <message>
        <source>Haberleşme ayarı sayı olmalıdır: %1 = &quot;%2&quot;</source>
        <translation>A communication setting must be a number: %1 = &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: sayı olmalıdır (&quot;%2&quot;)</source>
        <translation>%1: must be a number (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1: geçersiz değişken adı &quot;%2&quot;</source>
        <translation>%1: invalid variable name &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: veri tipi &quot;%2&quot; tanınmıyor</source>
        <translation>%1: the data type &quot;%2&quot; is not known</translation>
    </message>
    <message>
        <source>%1: geçersiz IP adresi &quot;%2&quot;</source>
        <translation>%1: invalid IP address &quot;%2&quot;</translation>
    </message>
    <message>
        <source> isimli küme tanımlanmalıdır! Modbus master tablosu paket boyutu 1&apos;den büyük!</source>
        <translation> group must be defined! The packet size of the Modbus master table is larger than 1!</translation>
    </message>
    <message>
        <source> isimli küme elemanı Modbus master tablo paket boyutundan büyük olmalıdır!</source>
        <translation> group member must be larger than the packet size of the Modbus master table!</translation>
    </message>
    <message>
        <source>%1 Modbus master tablosu satır %2</source>
        <translation>%1 Modbus master table row %2</translation>
    </message>
    <message>
        <source>Ethernet cihaz %1 tablosu satır %2</source>
        <translation>Ethernet device %1 table row %2</translation>
    </message>
    <message>
        <source>Ethernet cihaz %1</source>
        <translation>Ethernet device %1</translation>
    </message>
    <message>
        <source>Pasif</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Modul :</source>
        <translation>Module :</translation>
    </message>
    <message>
        <source>%1: %2 (&quot;%3&quot;)</source>
        <translation>%1: %2 (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>IP adresi girilmiş ama tabloya tag eklenmemiş!</source>
        <translation>An IP address is entered but the table has no tags!</translation>
    </message>
    <message>
        <source>KYB Modbus cihaz dosyaları (*.zwf)</source>
        <translation>KYB Modbus device files (*.zwf)</translation>
    </message>
    <message numerus="yes">
        <source>Modbus cihaz dosyasının %n etiketi tabloya sığmıyor (tabloda %1 satır var, en fazla %2 olabilir), hiçbir etiket alınmadı!</source>
        <translation>
            <numerusform>The %n tag of the Modbus device file does not fit in the table (rows in the table: %1, at most %2 are allowed), no tag was taken!</numerusform>
            <numerusform>The %n tags of the Modbus device file do not fit in the table (rows in the table: %1, at most %2 are allowed), no tag was taken!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Modbus cihaz dosyasındaki %n etiket alınmadı! %1</source>
        <translation>
            <numerusform>%n tag of the Modbus device file was not taken! %1</numerusform>
            <numerusform>%n tags of the Modbus device file were not taken! %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumera::_commItem</name>
    <message>
        <source>Statik text</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>On/Off text değişkeni</source>
        <translation>On/Off text variable</translation>
    </message>
    <message>
        <source>Mesaj listesi</source>
        <translation>Message list</translation>
    </message>
    <message>
        <source>Numerik değişken</source>
        <translation>Numeric variable</translation>
    </message>
    <message>
        <source>Kontrol karakteri</source>
        <translation>Control character</translation>
    </message>
    <message>
        <source>Kume Text</source>
        <translation>Group text</translation>
    </message>
    <message>
        <source>0 değeri</source>
        <translation>0 value</translation>
    </message>
    <message>
        <source>1 değeri</source>
        <translation>1 value</translation>
    </message>
    <message>
        <source>On/Off Mesaj nesnesi için geçerli bir operand adresi seçiniz!</source>
        <translation>Choose a valid operand address for the On/Off message object!</translation>
    </message>
    <message>
        <source>Değişken text mesaj nesnesi için geçerli bir operand adresi seçiniz!</source>
        <translation>Choose a valid operand address for the variable text message object!</translation>
    </message>
    <message>
        <source>Sayısal değişken mesaj nesnesi için geçerli bir operand adresi seçiniz!</source>
        <translation>Choose a valid operand address for the numeric variable message object!</translation>
    </message>
    <message>
        <source>Mesajlar - Küme text değişkeni için seçili kümenin en az 2 elemanı olmalıdır!</source>
        <translation>Messages - the group chosen for the group text variable must have at least 2 members!</translation>
    </message>
    <message>
        <source>Mesajlar - Küme text değişkeni için geçerli bir küme seçiniz!</source>
        <translation>Messages - choose a valid group for the group text variable!</translation>
    </message>
    <message>
        <source>Sola dayalı</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>%1 mesaj nesnesi: %2</source>
        <translation>%1 message object: %2</translation>
    </message>
</context>
<context>
    <name>lumera::_eklebutonu</name>
    <message>
        <source>Yeni bir satır ekler.</source>
        <translation>Adds a new row.</translation>
    </message>
</context>
<context>
    <name>lumera::_plc_item</name>
    <message>
        <source>Cihaz</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>PLC</source>
        <translation>PLC</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>IPAyar</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>RTC</source>
        <translation>RTC</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Run teyid</source>
        <translation>Run confirmation</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Upload ayarlar</source>
        <translation>Upload settings</translation>
    </message>
    <message>
        <source>WQD Ayar</source>
        <translation>WQD settings</translation>
    </message>
    <message>
        <source>Statik IP</source>
        <translation>Static IP</translation>
    </message>
    <message>
        <source>Program yükle</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>Ladder yükleme</source>
        <translation>Ladder download</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Dinamik IP</source>
        <translation>Dynamic IP</translation>
    </message>
    <message>
        <source>USB Bağlantı</source>
        <translation>USB link</translation>
    </message>
    <message>
        <source>WQD Bağlantı</source>
        <translation>WQD link</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Revizyon</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Menü şifresini değiştir</source>
        <translation>Change the menu password</translation>
    </message>
    <message>
        <source>Bootloader yükleyiniz!</source>
        <translation>Download a bootloader!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>PLC Stop konumunda!</source>
        <translation>The PLC is in Stop!</translation>
    </message>
    <message>
        <source>Bağlantı sağlandı</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Hatalı şifre</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>PLC Durdu</source>
        <translation>PLC stopped</translation>
    </message>
    <message>
        <source>PLC Çalıştı</source>
        <translation>PLC started</translation>
    </message>
    <message>
        <source>PLC çalışamıyor</source>
        <translation>The PLC cannot run</translation>
    </message>
    <message>
        <source>Program yüklenemedi!!</source>
        <translation>The program could not be downloaded!!</translation>
    </message>
    <message>
        <source>Program yüklendi.</source>
        <translation>Program downloaded.</translation>
    </message>
    <message>
        <source>Geri yükleme iptal edilmiş!</source>
        <translation>The upload was cancelled!</translation>
    </message>
    <message>
        <source>PLC RTC Okunamadı!</source>
        <translation>The PLC&apos;s RTC could not be read!</translation>
    </message>
    <message>
        <source>RTC Set edildi</source>
        <translation>RTC set</translation>
    </message>
    <message>
        <source>RTC Set edilemedi!</source>
        <translation>The RTC could not be set!</translation>
    </message>
    <message>
        <source>IP Konfigürasyonu set edildi</source>
        <translation>IP configuration set</translation>
    </message>
    <message>
        <source>Adresleri tekrar kontrol ediniz!</source>
        <translation>Check the addresses again!</translation>
    </message>
    <message>
        <source>PLC Şifresi değiştirildi.</source>
        <translation>The PLC password was changed.</translation>
    </message>
    <message>
        <source>PLC şifresi değiştirilemedi!</source>
        <translation>The PLC password could not be changed!</translation>
    </message>
    <message>
        <source>Firmware yüklendi..</source>
        <translation>Firmware downloaded..</translation>
    </message>
    <message>
        <source>Firmware yüklenemedi!</source>
        <translation>The firmware could not be downloaded!</translation>
    </message>
    <message>
        <source>Bootloader yüklendi..</source>
        <translation>Bootloader downloaded..</translation>
    </message>
    <message>
        <source>PLC Adı yazıldı.</source>
        <translation>PLC name written.</translation>
    </message>
    <message>
        <source>PLC Adı yazılamadı!</source>
        <translation>The PLC name could not be written!</translation>
    </message>
    <message>
        <source>Bootloader yüklenemedi!</source>
        <translation>The bootloader could not be downloaded!</translation>
    </message>
    <message>
        <source>PLC Hafıza sıfırlandı</source>
        <translation>PLC memory reset</translation>
    </message>
    <message>
        <source>PLC Hafıza sıfırlanamadı!</source>
        <translation>The PLC memory could not be reset!</translation>
    </message>
    <message>
        <source>Program yükleniyor..%</source>
        <translation>Downloading program..%</translation>
    </message>
    <message>
        <source>WQD Host bulunamadı!</source>
        <translation>WQD host not found!</translation>
    </message>
    <message>
        <source>WQD 19x,29x serisi CPU&apos;larda çalışmaz!</source>
        <translation>WQD does not work with the 19x and 29x series CPUs!</translation>
    </message>
    <message>
        <source>PC Com Portu açılamadı!</source>
        <translation>The PC&apos;s COM port could not be opened!</translation>
    </message>
    <message>
        <source>Bu dosya yüklenmek istenilen CPU modeline uygun değildir!</source>
        <translation>This file does not suit the CPU model it is to be downloaded to!</translation>
    </message>
    <message>
        <source>Bu dosya bulunamıyor?! Lütfen tekrar deneyiniz.</source>
        <translation>This file cannot be found?! Please try again.</translation>
    </message>
    <message>
        <source>%1 (%2) bu kez %3 adresinden cevap veriyor. PLC bu adreste kabul edilsin mi?</source>
        <translation>%1 (%2) now answers from the address %3. Accept the PLC at this address?</translation>
    </message>
    <message>
        <source>Program
Yükle</source>
        <translation>Download
program</translation>
    </message>
    <message>
        <source>Girilen PLC ismi uygun değil!</source>
        <translation>The PLC name entered is not valid!</translation>
    </message>
    <message>
        <source>PLC&apos;ye bağlantı yapınız..</source>
        <translation>Connect to the PLC..</translation>
    </message>
    <message>
        <source>IP adresi geçersiz!</source>
        <translation>The IP address is not valid!</translation>
    </message>
    <message>
        <source>Alt ağ maskesi geçersiz!</source>
        <translation>The subnet mask is not valid!</translation>
    </message>
    <message>
        <source>Varsayılan ağ geçidi geçersiz!</source>
        <translation>The default gateway is not valid!</translation>
    </message>
    <message>
        <source>DNS sunucu adresi geçersiz!</source>
        <translation>The DNS server address is not valid!</translation>
    </message>
    <message>
        <source>Data port numarası numerik olmalıdır!</source>
        <translation>The data port number must be numeric!</translation>
    </message>
    <message>
        <source>Data port numarası 1..65535 arasında olmalıdır!</source>
        <translation>The data port number must be between 1..65535!</translation>
    </message>
    <message>
        <source>Download port numarası numerik olmalıdır!</source>
        <translation>The download port number must be numeric!</translation>
    </message>
    <message>
        <source>Download port numarası 1..65535 arasında olmalıdır!</source>
        <translation>The download port number must be between 1..65535!</translation>
    </message>
    <message>
        <source>Upload port numarası numerik olmalıdır!</source>
        <translation>The upload port number must be numeric!</translation>
    </message>
    <message>
        <source>Upload port numarası 1..65535 arasında olmalıdır!</source>
        <translation>The upload port number must be between 1..65535!</translation>
    </message>
    <message>
        <source>PLC bağlantı IP adresi geçersiz!</source>
        <translation>The PLC link IP address is not valid!</translation>
    </message>
    <message>
        <source>MAC adresi geçersiz!</source>
        <translation>The MAC address is not valid!</translation>
    </message>
    <message>
        <source>WQD Server adresi geçersiz!</source>
        <translation>The WQD server address is not valid!</translation>
    </message>
    <message>
        <source>Saat değeri 0..23 arasında olmalıdır!</source>
        <translation>The hour must be between 0..23!</translation>
    </message>
    <message>
        <source>Dakika değeri 0..59 arasında olmalıdır!</source>
        <translation>The minute must be between 0..59!</translation>
    </message>
    <message>
        <source>Saniye değeri 0..59 arasında olmalıdır!</source>
        <translation>The second must be between 0..59!</translation>
    </message>
    <message>
        <source>Gün değeri 1..31 arasında olmalıdır!</source>
        <translation>The day must be between 1..31!</translation>
    </message>
    <message>
        <source>Ay değeri 1..12 arasında olmalıdır!</source>
        <translation>The month must be between 1..12!</translation>
    </message>
    <message>
        <source>Yıl değeri 15..99 arasında olmalıdır!</source>
        <translation>The year must be between 15..99!</translation>
    </message>
    <message>
        <source>Haftanın günü nosu değeri 1..7 arasında olmalıdır!</source>
        <translation>The day of the week must be between 1..7!</translation>
    </message>
    <message>
        <source>Firmware ile cihazın&lt;br&gt; modelleri uyuşmuyor!</source>
        <translation>The models of the firmware and&lt;br&gt; the device do not match!</translation>
    </message>
    <message>
        <source>Firmware ile bağlı cihazın&lt;br&gt; modelleri uyuşmuyor!</source>
        <translation>The models of the firmware and&lt;br&gt; the connected device do not match!</translation>
    </message>
    <message>
        <source>Bootloader ile cihazın&lt;br&gt; modelleri uyuşmuyor!</source>
        <translation>The models of the bootloader and&lt;br&gt; the device do not match!</translation>
    </message>
    <message>
        <source>Bootloader ile bağlı cihazın&lt;br&gt; modelleri uyuşmuyor!</source>
        <translation>The models of the bootloader and&lt;br&gt; the connected device do not match!</translation>
    </message>
    <message>
        <source>Dosya okunamadı!</source>
        <translation>The file could not be read!</translation>
    </message>
    <message>
        <source>Dosya bu cihazın firmware imajı değil!</source>
        <translation>The file is not a firmware image of this device!</translation>
    </message>
    <message>
        <source>Dosya bu cihazın bootloader imajı değil!</source>
        <translation>The file is not a bootloader image of this device!</translation>
    </message>
    <message>
        <source>Olması gereken Bootloader no en az</source>
        <translation>Lowest bootloader number needed</translation>
    </message>
    <message>
        <source>Olması gereken Firmware no en az:</source>
        <translation>Lowest firmware number needed:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cihazına &quot;%2&quot; firmware olarak yüklenecek. Devam edilsin mi?</source>
        <translation>&quot;%2&quot; will be downloaded to the device &quot;%1&quot; as firmware. Go on?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cihazına &quot;%2&quot; bootloader olarak yüklenecek. Devam edilsin mi?</source>
        <translation>&quot;%2&quot; will be downloaded to the device &quot;%1&quot; as bootloader. Go on?</translation>
    </message>
    <message>
        <source>Dosya yolu ve adını giriniz</source>
        <translation>Enter the file&apos;s path and name</translation>
    </message>
    <message>
        <source>Firmware dosyası bulunamadı!</source>
        <translation>Firmware file not found!</translation>
    </message>
    <message>
        <source>İşlem iptal edildi.</source>
        <translation>The operation was cancelled.</translation>
    </message>
    <message>
        <source>Bu proje açık: sekmesi kapatılacak, yüklenen proje onun yerine açılacak.</source>
        <translation>This project is open: its tab will be closed and the uploaded project opened in its place.</translation>
    </message>
    <message>
        <source>Geri yükleme yapılamadı!</source>
        <translation>The upload failed!</translation>
    </message>
    <message>
        <source>PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz.</source>
        <translation>The PLC is busy with another operation; try again when it has finished.</translation>
    </message>
    <message>
        <source>Geri yükleme şifresi girilmedi! Şifre, projenin &quot;Özellikler&quot; penceresinde &quot;Geri yükleme şifresi&quot; olarak belirlenir; değiştirilmediyse yeni bir projenin &quot;Özellikler&quot; penceresinde yazılı varsayılan şifredir.</source>
        <translation>No upload password entered! The password is set in the project&apos;s &quot;Properties&quot; window as &quot;Upload password&quot;; unless changed it is the default shown in a new project&apos;s &quot;Properties&quot; window.</translation>
    </message>
    <message>
        <source>Geri yükleme şifresi yanlış! Şifre, projenin &quot;Özellikler&quot; penceresinde &quot;Geri yükleme şifresi&quot; olarak belirlenir; değiştirilmediyse yeni bir projenin &quot;Özellikler&quot; penceresinde yazılı varsayılan şifredir.</source>
        <translation>Wrong upload password! The password is set in the project&apos;s &quot;Properties&quot; window as &quot;Upload password&quot;; unless changed it is the default shown in a new project&apos;s &quot;Properties&quot; window.</translation>
    </message>
    <message>
        <source>Program yüklendi; PLC&apos;de bu projenin kopyası yok.</source>
        <translation>Program downloaded; the PLC holds no copy of this project.</translation>
    </message>
    <message>
        <source>Proje kopyası PLC&apos;ye yazılamadı!</source>
        <translation>The project copy could not be written to the PLC!</translation>
    </message>
    <message>
        <source>PLC çalıştırılamadı!</source>
        <translation>The PLC could not be run!</translation>
    </message>
    <message>
        <source>PLC durdurulamadı!</source>
        <translation>The PLC could not be stopped!</translation>
    </message>
    <message>
        <source>IP Konfigürasyonu set edilemedi!</source>
        <translation>The IP configuration could not be set!</translation>
    </message>
    <message>
        <source>IP ayarları okunamadı!</source>
        <translation>The IP settings could not be read!</translation>
    </message>
    <message>
        <source>dosyanın önceki hali saklandı: %1</source>
        <translation>the file as it was before is kept: %1</translation>
    </message>
    <message>
        <source>Geri yükleme OK</source>
        <translation>Upload OK</translation>
    </message>
    <message>
        <source>cihaz kartı kapandı</source>
        <translation>the device card was closed</translation>
    </message>
    <message>
        <source>Bu dosyada bir proje kaydı var: %1; yüklenen proje bu kayda dayanmıyor.</source>
        <translation>This file holds a saved project: %1; the uploaded project does not build on it.</translation>
    </message>
    <message>
        <source>Dosyanın şimdiki hali bir kurtarma dosyası olarak saklanır.</source>
        <translation>The file as it is now is kept as a recovery file.</translation>
    </message>
    <message>
        <source>PLC yeniden başlatılıyor; bağlantısı kapanıyor. PLC açılınca &quot;Bağlan&quot; ile yeniden bağlanınız.</source>
        <translation>The PLC restarts; its connection closes. Once the PLC is up, connect again with &quot;Connect&quot;.</translation>
    </message>
    <message>
        <source>IP ayarları</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>Çalıştırma onayı</source>
        <translation>Run confirmation</translation>
    </message>
    <message>
        <source>Upload ayarları</source>
        <translation>Upload settings</translation>
    </message>
    <message>
        <source>WQD ayarları</source>
        <translation>WQD settings</translation>
    </message>
    <message>
        <source>Program yükleniyor..</source>
        <translation>Downloading program..</translation>
    </message>
    <message>
        <source>Proje kopyası yükleniyor..%</source>
        <translation>Downloading the project copy..%</translation>
    </message>
    <message>
        <source>Önce PLC&apos;ye bağlanınız: şifreyi yazıp &quot;Bağlan&quot;a basınız.</source>
        <translation>Connect to the PLC first: type the password and press &quot;Connect&quot;.</translation>
    </message>
    <message>
        <source>PLC yeniden başlatıldı ve bağlantısı kapandı: PLC açılınca şifreyi yazıp &quot;Bağlan&quot; ile yeniden bağlanınız.</source>
        <translation>The PLC restarted and its connection closed: once the PLC is up, type the password and connect again with &quot;Connect&quot;.</translation>
    </message>
    <message>
        <source>PLC&apos;nin çalışıp çalışmadığı bilinmiyor!</source>
        <translation>Whether the PLC runs is not known!</translation>
    </message>
    <message>
        <source>PLC&apos;nin durup durmadığı bilinmiyor!</source>
        <translation>Whether the PLC stopped is not known!</translation>
    </message>
    <message>
        <source>Cevap bekleniyor..</source>
        <translation>Awaiting answer..</translation>
    </message>
    <message>
        <source>PLC&apos;nin sonra bildirdiği durumu: RUN</source>
        <translation>The PLC&apos;s state told afterwards: RUN</translation>
    </message>
    <message>
        <source>PLC&apos;nin sonra bildirdiği durumu: STOP</source>
        <translation>The PLC&apos;s state told afterwards: STOP</translation>
    </message>
    <message>
        <source>KYB PLC firmware dosyaları (*.bin)</source>
        <translation>KYB PLC firmware files (*.bin)</translation>
    </message>
    <message>
        <source>KYB PLC bootloader dosyaları (*.bot)</source>
        <translation>KYB PLC bootloader files (*.bot)</translation>
    </message>
    <message>
        <source>KYB PLC derlenmiş dosyaları (*.lin)</source>
        <translation>KYB PLC binary files (*.lin)</translation>
    </message>
    <message>
        <source>KYB PLC dosyaları (*.zpr)</source>
        <translation>KYB PLC files (*.zpr)</translation>
    </message>
    <message>
        <source>PLC&apos;nin cevabı bekleniyor (en çok %1 saniye)...</source>
        <translation>Awaiting the PLC&apos;s answer (at most %1 seconds)...</translation>
    </message>
    <message>
        <source>PLC&apos;ye bağlanılamadı!</source>
        <translation>Could not connect to the PLC!</translation>
    </message>
    <message>
        <source>Yalnız bir ad ya da göreli bir yol yazılırsa dosya bu klasörde olur: %1</source>
        <translation>A name or a relative path typed here is taken in this folder: %1</translation>
    </message>
    <message>
        <source>Bu sayfada gönderilmemiş giriş var: %1. Geri dönülürse yazılanlar kaybolur; yine de geri dönülsün mü?</source>
        <translation>This page holds entries not yet sent: %1. Going back loses what was typed; go back anyway?</translation>
    </message>
    <message>
        <source>PLC adı</source>
        <translation>PLC name</translation>
    </message>
</context>
<context>
    <name>lumera::_rlq2118t</name>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>_mesgul</source>
        <translation>_mesgul</translation>
    </message>
    <message>
        <source>HSO meşgul</source>
        <translation>HSO busy</translation>
    </message>
    <message>
        <source>_anlikPuls</source>
        <translation>_anlikPuls</translation>
    </message>
    <message>
        <source>HSO Anlık puls adedi</source>
        <translation>HSO current pulse count</translation>
    </message>
    <message>
        <source>_toplamPuls</source>
        <translation>_toplamPuls</translation>
    </message>
    <message>
        <source>HSO Toplam puls adedi</source>
        <translation>HSO total pulse count</translation>
    </message>
    <message>
        <source>HSO puls sayacı sıfırla</source>
        <translation>Reset the HSO pulse counter</translation>
    </message>
    <message>
        <source>_anlikFrekans</source>
        <translation>_anlikFrekans</translation>
    </message>
    <message>
        <source>HSO anlık frekans değeri</source>
        <translation>HSO current frequency value</translation>
    </message>
    <message>
        <source>HSC Grup 0</source>
        <translation>HSC group 0</translation>
    </message>
    <message>
        <source>HSO Grup 0</source>
        <translation>HSO group 0</translation>
    </message>
</context>
<context>
    <name>lumera::_rlq244lv2</name>
    <message>
        <source>Loadcell parametreleri</source>
        <translation>Load cell parameters</translation>
    </message>
    <message>
        <source>Sensör Kontrol</source>
        <translation>Sensor check</translation>
    </message>
    <message>
        <source>Yük Kalibrasyonu</source>
        <translation>Load calibration</translation>
    </message>
    <message>
        <source>mV Kalibrasyonu</source>
        <translation>mV calibration</translation>
    </message>
    <message>
        <source>Gravity Correction</source>
        <translation>Gravity correction</translation>
    </message>
    <message>
        <source>Analog çıkış</source>
        <translation>Analog output</translation>
    </message>
    <message>
        <source>COM1 RS232</source>
        <translation>COM1 RS232</translation>
    </message>
    <message>
        <source>COM2 RS485</source>
        <translation>COM2 RS485</translation>
    </message>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Yük hücresi kapasitesi
Tam yük</source>
        <translation>Load cell capacity
full load</translation>
    </message>
    <message>
        <source>Çıkış kazancı (mV/V)</source>
        <translation>Output gain (mV/V)</translation>
    </message>
    <message>
        <source>Taksimat aralığı (d)</source>
        <translation>Division size (d)</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Manuel sıfır aralığı
(±n% @ FC)</source>
        <translation>Manual zero range
(±n% @ FC)</translation>
    </message>
    <message>
        <source>Otomatik sıfır takip
 aralığı (d)</source>
        <translation>Automatic zero tracking
 range (d)</translation>
    </message>
    <message>
        <source>Stabilite algılama
 periyodu (sn)</source>
        <translation>Stability detection
 period (s)</translation>
    </message>
    <message>
        <source>Stabilite algılama
 aralığı (d)</source>
        <translation>Stability detection
 range (d)</translation>
    </message>
    <message>
        <source>Üst aşım 
algılama (FC+n%)</source>
        <translation>Overload 
detection (FC+n%)</translation>
    </message>
    <message>
        <source>Alt aşım 
algılama (0+n%)</source>
        <translation>Underload 
detection (0+n%)</translation>
    </message>
    <message>
        <source>Kalibrasyon yöntemi</source>
        <translation>Calibration method</translation>
    </message>
    <message>
        <source>Unipolar/Bipolar
 ölçüm seçimi</source>
        <translation>Unipolar/bipolar
 measurement</translation>
    </message>
    <message>
        <source>2 Noktalı kalibrasyon</source>
        <translation>2-point calibration</translation>
    </message>
    <message>
        <source>3 Noktalı kalibrasyon</source>
        <translation>3-point calibration</translation>
    </message>
    <message>
        <source>ADC ham veri adresi</source>
        <translation>ADC raw data address</translation>
    </message>
    <message>
        <source>Sensör durum adresi</source>
        <translation>Sensor status address</translation>
    </message>
    <message>
        <source>Proses durum adresi</source>
        <translation>Process status address</translation>
    </message>
    <message>
        <source>Dara tetik adresi</source>
        <translation>Tare trigger address</translation>
    </message>
    <message>
        <source>Dara sıfırlama tetik adresi</source>
        <translation>Tare reset trigger address</translation>
    </message>
    <message>
        <source>Sıfırlama tetik adresi</source>
        <translation>Zero trigger address</translation>
    </message>
    <message>
        <source>Net ağırlık adresi</source>
        <translation>Net weight address</translation>
    </message>
    <message>
        <source>Dara ağırlık adresi</source>
        <translation>Tare weight address</translation>
    </message>
    <message>
        <source>Brüt ağırlık adresi</source>
        <translation>Gross weight address</translation>
    </message>
    <message>
        <source>Kalibrasyon başlat adresi</source>
        <translation>Calibration start address</translation>
    </message>
    <message>
        <source>Yük 0 kalibrasyon tetik adresi</source>
        <translation>Load 0 calibration trigger address</translation>
    </message>
    <message>
        <source>Yük 1 kalibrasyon tetik adresi</source>
        <translation>Load 1 calibration trigger address</translation>
    </message>
    <message>
        <source>Yük 2 kalibrasyon tetik adresi</source>
        <translation>Load 2 calibration trigger address</translation>
    </message>
    <message>
        <source>Yük 0 değeri</source>
        <translation>Load 0 value</translation>
    </message>
    <message>
        <source>Yük 1 değeri</source>
        <translation>Load 1 value</translation>
    </message>
    <message>
        <source>Yük 2 değeri</source>
        <translation>Load 2 value</translation>
    </message>
    <message>
        <source>Eşdeğer giriş kalibrasyon tetik adresi</source>
        <translation>Equivalent input calibration trigger address</translation>
    </message>
    <message>
        <source>Yük hücresi çıkışı (mV/V)@RC</source>
        <translation>Load cell output (mV/V)@RC</translation>
    </message>
    <message>
        <source>Yük hücresi sıfır dengesi (mV/V)@0</source>
        <translation>Load cell zero balance (mV/V)@0</translation>
    </message>
    <message>
        <source>Yerçekimi düzeltme tetik adresi</source>
        <translation>Gravity correction trigger address</translation>
    </message>
    <message>
        <source>Kalibrasyon konumu yerçekimi adresi</source>
        <translation>Calibration site gravity address</translation>
    </message>
    <message>
        <source>Kullanım konumu yerçekimi adresi</source>
        <translation>Site of use gravity address</translation>
    </message>
    <message>
        <source>Analog çıkış değeri</source>
        <translation>Analog output value</translation>
    </message>
    <message>
        <source>Minimum skala</source>
        <translation>Minimum scale</translation>
    </message>
    <message>
        <source>Maksimum skala</source>
        <translation>Maximum scale</translation>
    </message>
</context>
<context>
    <name>lumera::_rlq276tc</name>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Sensör tipi</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>TC J Tipi</source>
        <translation>TC J type</translation>
    </message>
    <message>
        <source>TC B Tipi</source>
        <translation>TC B type</translation>
    </message>
    <message>
        <source>TC E Tipi</source>
        <translation>TC E type</translation>
    </message>
    <message>
        <source>TC K Tipi</source>
        <translation>TC K type</translation>
    </message>
    <message>
        <source>TC N Tipi</source>
        <translation>TC N type</translation>
    </message>
    <message>
        <source>TC R Tipi</source>
        <translation>TC R type</translation>
    </message>
    <message>
        <source>TC S Tipi</source>
        <translation>TC S type</translation>
    </message>
    <message>
        <source>TC T Tipi</source>
        <translation>TC T type</translation>
    </message>
    <message>
        <source>Sensör değeri</source>
        <translation>Sensor value</translation>
    </message>
    <message>
        <source>Sensör filtresi</source>
        <translation>Sensor filter</translation>
    </message>
    <message>
        <source>Sensör durumu</source>
        <translation>Sensor status</translation>
    </message>
    <message>
        <source>0. Sensör Girişi</source>
        <translation>Sensor input 0</translation>
    </message>
    <message>
        <source>1. Sensör Girişi</source>
        <translation>Sensor input 1</translation>
    </message>
    <message>
        <source>PID bloğu</source>
        <translation>PID block</translation>
    </message>
    <message>
        <source>Röle </source>
        <translation>Relay </translation>
    </message>
    <message>
        <source>Transistor </source>
        <translation>Transistor </translation>
    </message>
</context>
<context>
    <name>lumera::_rlq286ua</name>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Sensör tipi</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>PT1000</source>
        <translation>PT1000</translation>
    </message>
    <message>
        <source>TC B Tipi</source>
        <translation>TC B type</translation>
    </message>
    <message>
        <source>TC E Tipi</source>
        <translation>TC E type</translation>
    </message>
    <message>
        <source>TC J Tipi</source>
        <translation>TC J type</translation>
    </message>
    <message>
        <source>TC K Tipi</source>
        <translation>TC K type</translation>
    </message>
    <message>
        <source>TC N Tipi</source>
        <translation>TC N type</translation>
    </message>
    <message>
        <source>TC R Tipi</source>
        <translation>TC R type</translation>
    </message>
    <message>
        <source>TC S Tipi</source>
        <translation>TC S type</translation>
    </message>
    <message>
        <source>TC T Tipi</source>
        <translation>TC T type</translation>
    </message>
    <message>
        <source>mV Tipi</source>
        <translation>mV type</translation>
    </message>
    <message>
        <source>Sensör değeri</source>
        <translation>Sensor value</translation>
    </message>
    <message>
        <source>Sensör filtresi</source>
        <translation>Sensor filter</translation>
    </message>
    <message>
        <source>Sensör durumu</source>
        <translation>Sensor status</translation>
    </message>
    <message>
        <source>Sensör Girişi</source>
        <translation>Sensor input</translation>
    </message>
</context>
<context>
    <name>lumera::_vrc20l</name>
    <message>
        <source>Giriş filtresi</source>
        <translation>Input filter</translation>
    </message>
</context>
<context>
    <name>lumera::_vrc20lf</name>
    <message>
        <source>1600 Hz</source>
        <translation>1600 Hz</translation>
    </message>
    <message>
        <source>800 Hz</source>
        <translation>800 Hz</translation>
    </message>
    <message>
        <source>400 Hz</source>
        <translation>400 Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>100 Hz</source>
        <translation>100 Hz</translation>
    </message>
    <message>
        <source>80 Hz</source>
        <translation>80 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>30 Hz</source>
        <translation>30 Hz</translation>
    </message>
    <message>
        <source>25 Hz</source>
        <translation>25 Hz</translation>
    </message>
    <message>
        <source>10 Hz</source>
        <translation>10 Hz</translation>
    </message>
    <message>
        <source>5 Hz</source>
        <translation>5 Hz</translation>
    </message>
    <message>
        <source>Ölçüm frekansı</source>
        <translation>Measuring frequency</translation>
    </message>
    <message>
        <source>SW Filtre 0..15</source>
        <translation>SW filter 0..15</translation>
    </message>
    <message>
        <source>Adaptif_filtre</source>
        <translation>Adaptif_filtre</translation>
    </message>
    <message>
        <source>Adaptif filtre Aktif/Pasif</source>
        <translation>Adaptive filter enabled/disabled</translation>
    </message>
    <message>
        <source>Aktif</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Pasif</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>SW Filtre 0..7</source>
        <translation>SW filter 0..7</translation>
    </message>
</context>
<context>
    <name>lumera::_vrc386r</name>
    <message>
        <source>Enerjilenme</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>_mesgul</source>
        <translation>_mesgul</translation>
    </message>
    <message>
        <source>HSO meşgul</source>
        <translation>HSO busy</translation>
    </message>
    <message>
        <source>_anlikPuls</source>
        <translation>_anlikPuls</translation>
    </message>
    <message>
        <source>HSO Anlık puls adedi</source>
        <translation>HSO current pulse count</translation>
    </message>
    <message>
        <source>_toplamPuls</source>
        <translation>_toplamPuls</translation>
    </message>
    <message>
        <source>HSO Toplam puls adedi</source>
        <translation>HSO total pulse count</translation>
    </message>
    <message>
        <source>Analog giriş tipi</source>
        <translation>Analog input type</translation>
    </message>
    <message>
        <source>Analog giriş değeri</source>
        <translation>Analog input value</translation>
    </message>
    <message>
        <source>Giriş filtresi</source>
        <translation>Input filter</translation>
    </message>
    <message>
        <source>Minimum skala</source>
        <translation>Minimum scale</translation>
    </message>
    <message>
        <source>Maksimum skala</source>
        <translation>Maximum scale</translation>
    </message>
    <message>
        <source>Analog çıkış tipi</source>
        <translation>Analog output type</translation>
    </message>
    <message>
        <source>Analog çıkış değeri</source>
        <translation>Analog output value</translation>
    </message>
    <message>
        <source>Değer</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>ModBUS slave Port</source>
        <translation>ModBUS slave port</translation>
    </message>
    <message>
        <source>ModBUS slave timeout</source>
        <translation>ModBUS slave time-out</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>1 ms. Osilatör</source>
        <translation>1 ms oscillator</translation>
    </message>
    <message>
        <source>10 ms. Osilatör</source>
        <translation>10 ms oscillator</translation>
    </message>
    <message>
        <source>100 ms. Osilatör</source>
        <translation>100 ms oscillator</translation>
    </message>
    <message>
        <source>500 ms. Osilatör</source>
        <translation>500 ms oscillator</translation>
    </message>
    <message>
        <source>1000 ms. Osilatör</source>
        <translation>1000 ms oscillator</translation>
    </message>
    <message>
        <source>HSC Grup 0</source>
        <translation>HSC group 0</translation>
    </message>
    <message>
        <source>HSC Grup 1</source>
        <translation>HSC group 1</translation>
    </message>
    <message>
        <source>HSC Grup 2</source>
        <translation>HSC group 2</translation>
    </message>
    <message>
        <source>HSO Grup 0</source>
        <translation>HSO group 0</translation>
    </message>
    <message>
        <source>HSO Grup 1</source>
        <translation>HSO group 1</translation>
    </message>
    <message>
        <source>HSO Grup 2</source>
        <translation>HSO group 2</translation>
    </message>
    <message>
        <source>Analog giriş</source>
        <translation>Analog input</translation>
    </message>
    <message>
        <source>Analog çıkış</source>
        <translation>Analog output</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>COM1 RS232</source>
        <translation>COM1 RS232</translation>
    </message>
    <message>
        <source>COM2 RS485</source>
        <translation>COM2 RS485</translation>
    </message>
    <message>
        <source>WQD Server</source>
        <translation>WQD server</translation>
    </message>
    <message>
        <source>Server adresi</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Server port numarası</source>
        <translation>Server port number</translation>
    </message>
    <message>
        <source>Giriş tipi</source>
        <translation>Input type</translation>
    </message>
    <message>
        <source>HSO puls sayacı sıfırla</source>
        <translation>Reset the HSO pulse counter</translation>
    </message>
    <message>
        <source>_anlikFrekans</source>
        <translation>_anlikFrekans</translation>
    </message>
    <message>
        <source>HSO anlık frekans değeri</source>
        <translation>HSO current frequency value</translation>
    </message>
    <message>
        <source>CPU Ladder tarama frekansı</source>
        <translation>CPU ladder scan frequency</translation>
    </message>
    <message>
        <source>CPU USB Log Durumu</source>
        <translation>CPU USB log status</translation>
    </message>
    <message>
        <source>HMI I/O giriş listesi PLC ID no </source>
        <translation>HMI I/O input list PLC ID no. </translation>
    </message>
    <message>
        <source>Mesaj arası bekleme süresi</source>
        <translation>Wait time between messages</translation>
    </message>
    <message>
        <source>HMI I/O giriş listesi HMI ID no </source>
        <translation>HMI I/O input list HMI ID no. </translation>
    </message>
    <message>
        <source>E-mail gönderim durumu</source>
        <translation>E-mail sending status</translation>
    </message>
    <message>
        <source>WQD Server bağlantı durumu</source>
        <translation>WQD server connection status</translation>
    </message>
</context>
<context>
    <name>lumera::cl_CallApi</name>
    <message>
        <source>Mail başarı ile gönderildi.</source>
        <translation>The mail was sent.</translation>
    </message>
    <message>
        <source>Mail atma operasyonu zaman aşımı!</source>
        <translation>The mail sending timed out!</translation>
    </message>
    <message>
        <source>SMTP Port numarası hatalı!</source>
        <translation>Wrong SMTP port number!</translation>
    </message>
    <message>
        <source>SSL Protocol hatası!</source>
        <translation>SSL protocol error!</translation>
    </message>
    <message>
        <source>Mail server bulunamadı!</source>
        <translation>Mail server not found!</translation>
    </message>
    <message>
        <source>Mail server genel hata!</source>
        <translation>General mail server error!</translation>
    </message>
    <message>
        <source>Mail server yetki hatası (Kullanıcı adı veya şifre hatalı!</source>
        <translation>Mail server authorisation error (wrong user name or password!</translation>
    </message>
    <message>
        <source>Mesaj içeriği HTML uyumlu karakter taşımıyor!</source>
        <translation>The message content holds characters HTML cannot carry!</translation>
    </message>
    <message>
        <source>mail rölesinin adresi tanımlı değil. Adres, genel ayarlar dosyasındaki &lt;MailRelay address=&quot;https://...&quot;/&gt; öğesine yazılır: %1</source>
        <translation>the address of the mail relay is not defined. The address is written in the &lt;MailRelay address=&quot;https://...&quot;/&gt; element of the general settings file: %1</translation>
    </message>
</context>
<context>
    <name>lumera::cl_cUploader</name>
    <message>
        <source>Server dosya yükleme hatası!</source>
        <translation>Server file upload error!</translation>
    </message>
    <message>
        <source>Server yüklemeyi onaylamadı!</source>
        <translation>The server did not confirm the upload!</translation>
    </message>
    <message>
        <source>Portal adresi https ile başlamalıdır!</source>
        <translation>The portal address must begin with https!</translation>
    </message>
    <message>
        <source>Portal kullanıcı adı, şifre ve proje anahtarı yalnız Latin-1 harfleri içerebilir!</source>
        <translation>The portal user name, password and project key can hold only Latin-1 letters!</translation>
    </message>
    <message>
        <source> yüklendi.</source>
        <translation> uploaded.</translation>
    </message>
    <message>
        <source>Server yükleme sayfası beklenen biçimde değil!</source>
        <translation>The server&apos;s upload page is not in the expected form!</translation>
    </message>
    <message>
        <source>Yüklenecek dosya okunamadı!</source>
        <translation>The file to upload could not be read!</translation>
    </message>
    <message>
        <source>Dosya yükleme hatası</source>
        <translation>File upload error</translation>
    </message>
    <message>
        <source>Server kullanıcı şifre hatalı!</source>
        <translation>Wrong server user password!</translation>
    </message>
    <message>
        <source>Server kullanıcı adı hatalı!</source>
        <translation>Wrong server user name!</translation>
    </message>
    <message>
        <source>İç hata!</source>
        <translation>Internal error!</translation>
    </message>
    <message>
        <source>Proje anahtarı tanımlı değil/hatalı girilmiş!</source>
        <translation>The project key is not defined or was entered wrongly!</translation>
    </message>
    <message>
        <source>Bu proje başka bir kullanıcıya ait!</source>
        <translation>This project belongs to another user!</translation>
    </message>
    <message>
        <source>Portal adresi ayarlanmamış! Adres, program ayarları dosyasının [web] bölümüne &quot;portal=https://...&quot; satırı olarak yazılır: %1</source>
        <translation>No portal address is set! The address is written in the [web] section of the program&apos;s settings file as the line &quot;portal=https://...&quot;: %1</translation>
    </message>
</context>
<context>
    <name>lumera::launcher::MainWindow</name>
    <message>
        <source>Versiyon dosyası bulunamıyor!</source>
        <translation>The version file cannot be found!</translation>
    </message>
    <message>
        <source>Dosya yolu çok uzun (en fazla %1 karakter), açık programa aktarılamadı:
%2</source>
        <translation>The file path is too long (at most %1 characters), it could not be handed to the open program:
%2</translation>
    </message>
    <message>
        <source>Güncelleme yükleniyor..</source>
        <translation>Installing the update..</translation>
    </message>
    <message>
        <source>Güncelleme yüklendi.</source>
        <translation>The update was installed.</translation>
    </message>
    <message>
        <source>güncelleme programı çalıştırılamadı</source>
        <translation>the update program could not be started</translation>
    </message>
    <message>
        <source>güncelleme programı çöktü</source>
        <translation>the update program crashed</translation>
    </message>
    <message>
        <source>güncelleme programı %1 koduyla bitti</source>
        <translation>the update program ended with code %1</translation>
    </message>
    <message>
        <source>Güncelleme yüklenemedi!</source>
        <translation>The update could not be installed!</translation>
    </message>
    <message>
        <source>Güncelleme yüklenemedi: %1

Yüklü sürüm başlatılıyor.</source>
        <translation>The update could not be installed: %1

The installed version starts.</translation>
    </message>
    <message>
        <source>Program yükleniyor..</source>
        <translation>Starting the program..</translation>
    </message>
    <message>
        <source>Lumera ana program dosyası bulunamıyor!</source>
        <translation>The Lumera main program file cannot be found!</translation>
    </message>
    <message>
        <source>Tekrar çalıştırılıyor</source>
        <translation>Handing over to the running program</translation>
    </message>
    <message>
        <source>ping..</source>
        <translation>ping..</translation>
    </message>
    <message>
        <source>Internet yok!</source>
        <translation>No internet!</translation>
    </message>
    <message>
        <source>run update</source>
        <translation>Checking for an update..</translation>
    </message>
    <message>
        <source>Update programı çalıştırılamadı!</source>
        <translation>The update program could not be started!</translation>
    </message>
    <message>
        <source>Lumera Güncel</source>
        <translation>Lumera is up to date.</translation>
    </message>
    <message>
        <source>Lumera Update ediliyor..</source>
        <translation>Updating Lumera..</translation>
    </message>
    <message>
        <source>Update server&apos;a bağlanılamıyor!</source>
        <translation>The update server cannot be reached!</translation>
    </message>
    <message>
        <source>Update programı hata verdi!</source>
        <translation>The update program failed!</translation>
    </message>
    <message>
        <source>Update programı beklenmeyen bir kodla bitti: %1</source>
        <translation>The update program ended with an unexpected code: %1</translation>
    </message>
    <message>
        <source>Lumera ana program çalışıyor..</source>
        <translation>The Lumera main program is running..</translation>
    </message>
    <message>
        <source>Lumera ana program başlatılamıyor!</source>
        <translation>The Lumera main program cannot be started!</translation>
    </message>
    <message>
        <source>Yeni bir sürüm mevcut: %1</source>
        <translation>A new version is available: %1</translation>
    </message>
</context>
<context>
    <name>lumera::listcells</name>
    <message>
        <source>Veri adresi 0...65535 arasında olmalıdır!</source>
        <translation>The data address must be between 0 and 65535!</translation>
    </message>
    <message>
        <source>Cihaz network adresi 0...255 arasında olmalıdır!</source>
        <translation>The network address of the device must be between 0 and 255!</translation>
    </message>
</context>
<context>
    <name>lumera::smtpsetting</name>
    <message>
        <source>SMTP Server adı</source>
        <translation>SMTP server name</translation>
    </message>
    <message>
        <source>Gönderen email adresi</source>
        <translation>Sender e-mail address</translation>
    </message>
    <message>
        <source>Şifre</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Kullanıcı adı</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Dikkat</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Yanlış email formatı :</source>
        <translation>Wrong e-mail format :</translation>
    </message>
    <message>
        <source>Şifre girilmelidir.</source>
        <translation>A password must be entered.</translation>
    </message>
    <message>
        <source>Server adı girilmelidir.</source>
        <translation>A server name must be entered.</translation>
    </message>
    <message>
        <source>Bu alanda Türkçe karakterler ve Latin-1 dışı karakterler kullanılamaz: </source>
        <translation>Turkish characters and characters outside Latin-1 cannot be used in this field: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mail atma operasyonu zaman aşımı!</source>
        <translation>The mail sending timed out!</translation>
    </message>
    <message>
        <source>Test maili gönderilemez: %1</source>
        <translation>No test mail can be sent: %1</translation>
    </message>
    <message>
        <source>Bu alan tek satırdır; satır sonu ya da kontrol karakteri kullanılamaz: </source>
        <translation>This field is one line; a line break or a control character cannot be used in it: </translation>
    </message>
    <message>
        <source>Email adresi girilmelidir.</source>
        <translation>An e-mail address must be entered.</translation>
    </message>
</context>
<context>
    <name>smtpsetting</name>
    <message>
        <source>SMTP Ayarlar</source>
        <translation>SMTP settings</translation>
    </message>
    <message>
        <source>KYB Server (Limitli kapasite)</source>
        <translation>KYB server (limited capacity)</translation>
    </message>
    <message>
        <source>Kullanıcı hesabı</source>
        <translation>User account</translation>
    </message>
    <message>
        <source>SMTP Server adı</source>
        <translation>SMTP server name</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;SMTP sunucunuzun adı, örneğin smtp.example.com&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;The name of your SMTP server, e.g. smtp.example.com&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gönderen email adresi</source>
        <translation>Sender e-mail address</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Gönderen e-posta adresi, örneğin plc@example.com&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;The sender&apos;s e-mail address, e.g. plc@example.com&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Şifre</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Mail hesabınızın şifresi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;The password of your mail account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port numarası</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;SMTP port numarası (465, 587 ..)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;SMTP port number (465, 587 ..)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Kullanıcı adı</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;SMTP Hesabı kullanıcı adı (Genelde gönderici email adresidir)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;User name of the SMTP account (usually the sender&apos;s e-mail address)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bağlantı güvenliği</source>
        <translation>Connection security</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Mail sunucunuzun ayarlarına bakarak burayı ayarlayınız.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Set this from the settings of your mail server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yok</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>StartTLS</source>
        <translation>StartTLS</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>Test maili gönder</source>
        <translation>Send a test mail</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Ayarlarınız doğru ise buraya girdiğiniz email adresine test maili gönderilir.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;If your settings are right, a test mail is sent to the e-mail address you enter here.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>alıcı email adres</source>
        <translation>recipient e-mail address</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Ayarlarınız doğru ise yan kutucuğa girdiğiniz email adresine test maili gönderilir.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;If your settings are right, a test mail is sent to the e-mail address you enter in the box beside.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gönder</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>smtptestprogress</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Test email&apos;i gönderme prosesi</source>
        <translation>Sending a test e-mail</translation>
    </message>
    <message>
        <source>Email gönderiliyor..</source>
        <translation>Sending the e-mail..</translation>
    </message>
</context>
</TS>
