"""The page objects of the library: web SCADA elements, the SCADA
configuration cards, the panel-screen elements, and the two page templates.

A page object carries a property bag cloned from its template here. The
binary form of a bag stores only the values, in the order of the property
keys, so the templates fix the project file format of every placed object:
once shipped, a property may only be added with a "minver" above the bag
writer's version (see docs/commands.md).

A choice shows its text in the language of the program ("Full", "Vertical"
in English) and is stored by its code, which is the Turkish word in every
language: the exporters and the page drawing test the code ("Tam", "Yok",
"Yerel", "Düşey", "Artan"), never the text shown.
"""

from model import Command, Item, Prop

WEB_KIND = "SCADA"
CONFIG_KIND = "SCADAKONFIG"
PANEL_KIND = "RLQ"

SEC_WEB = "SCADA nesneleri"
SEC_WEB_CONFIG = "SCADA ayarları"
SEC_PANEL = "Panel nesneleri"
SEC_TEMPLATES = "Sayfa şablonları"

YES_NO_ITEMS = [Item("Tam", "Tam", ("Tam", "Full")), Item("Yok", "Yok", ("Yok", "None"))]
ORIENTATION_ITEMS = [Item("Yatay", "Yatay", ("Yatay", "Horizontal")), Item("Düşey", "Düşey", ("Düşey", "Vertical"))]
SENSE_ITEMS = [Item("Artan", "Artan", ("Artan", "Increasing")), Item("Azalan", "Azalan", ("Azalan", "Decreasing"))]
LIBRARY_PLACE_ITEMS = [Item("Yerel", "Yerel", ("Yerel", "Local")), Item("Sunucu", "Sunucu", ("Sunucu", "Server"))]
DATA_TYPES = [Item(t, t, (tr, en)) for t, tr, en in [
    ("Bit", "Bit", "Bit"), ("Word", "Word", "Word"), ("Double word", "Double word", "Double word"),
    ("Integer", "Integer", "Integer"), ("Real", "Real", "Real")]]


def P(group, name, kind, default, tr, en, hint=None, hidden="0", items=None, group_caption=None):
    return Prop(group, name, kind, default, caption=(tr, en), hint=hint, hidden=hidden, items=items,
                group_caption=group_caption or GROUP_CAPTIONS.get(group, (group, group)))


GROUP_CAPTIONS = {
    "Boyut": ("Boyut", "Size"), "Pozisyon": ("Pozisyon", "Position"), "Doldurma": ("Doldurma", "Fill"),
    "Kenar": ("Kenar", "Border"), "Font": ("Yazı tipi", "Font"), "Yazı": ("Yazı", "Text"),
    "Adres": ("Adres", "Address"), "Format": ("Biçim", "Format"), "Değişim": ("Değişim", "Change"),
    "Display": ("Gösterge", "Display"), "Görünüm": ("Görünüm", "Appearance"), "Dosya": ("Dosya", "File"),
    "Mesajlar": ("Mesajlar", "Messages"), "Cihaz": ("Cihaz", "Device"), "Server": ("Sunucu", "Server"),
    "Fonksiyon": ("İşlev", "Function"), "Grafik": ("Grafik", "Chart"), "Data": ("Veri", "Data"),
    "Kalınlık": ("Kalınlık", "Thickness"), "Obje": ("Obje", "Object"), "Buton": ("Buton", "Button"),
    "Tablo": ("Tablo", "Table"), "Sayfa": ("Sayfa", "Page"), "Ana": ("Ana", "Main"),
}


def shown(items, code):
    """The texts of the choice with that code: a choice property starts with
    the text its language shows."""
    return next(item.texts for item in items if item.value == code)


def choice(group, name, code, tr, en, items, hidden="0"):
    return P(group, name, "combo", shown(items, code), tr, en, items=items, hidden=hidden)


def geometry(width, height, x=0, y=0):
    return [P("Boyut", "en", "real", str(width), "en", "width"),
            P("Boyut", "boy", "real", str(height), "boy", "height"),
            P("Pozisyon", "x", "real", str(x), "x", "x"), P("Pozisyon", "y", "real", str(y), "y", "y"),
            P("Pozisyon", "kilit", "check", "0", "kilit", "locked",
              ("Nesne yerinde sabit kalır.", "Keeps the object where it is."))]


def object_type(tr, en):
    return [P("Obje", "tipad", "text", (tr, en), "tip", "type", hidden="1")]


def fill(kind="Tam", colour="#c0c0c0"):
    return [choice("Doldurma", "tip", kind, "tip", "kind", YES_NO_ITEMS),
            P("Doldurma", "renk", "color", colour, "renk", "colour")]


def border(kind="Tam", colour="#000000", width="1"):
    return [choice("Kenar", "tip", kind, "tip", "kind", YES_NO_ITEMS),
            P("Kenar", "renk", "color", colour, "renk", "colour"),
            P("Kenar", "kalınlık", "int", width, "kalınlık", "width")]


def web_font(colour="#000000"):
    return [P("Font", "tip", "font", "Verdana", "yazı tipi", "font"),
            P("Font", "renk", "color", colour, "renk", "colour")]


def text(default=("Yazı", "Text")):
    return [P("Yazı", "text", "text", default, "metin", "text")]


def address(read_write=False):
    props = [P("Adres", "cihaz", "cpu", "", "cihaz", "device",
               ("Değerin okunduğu cihaz.", "The device the value is read from.")),
             P("Adres", "modbus adres", "text", "0", "modbus adres", "Modbus address"),
             P("Adres", "tipi", "combo", "Integer", "tip", "type", items=DATA_TYPES)]
    if read_write:
        props.append(P("Değişim", "onaylı değişim", "check", "0", "onaylı değişim", "confirm change",
                       ("Yazmadan önce onay sorar.", "Asks before writing.")))
    return props


def change(step="1", low="0", high="100"):
    return [P("Değişim", "miktar", "real", step, "adım", "step"),
            P("Değişim", "minimum", "real", low, "minimum", "minimum"),
            P("Değişim", "maximum", "real", high, "maksimum", "maximum")]


def web_number_format():
    return [P("Format", "ondalık format", "int", "0", "ondalık", "decimals"),
            P("Format", "ön takı", "text", "", "ön takı", "prefix"),
            P("Format", "arka takı", "text", "", "arka takı", "suffix")]


def image(key, tr, en, default=""):
    return P("Dosya", key, "imajfile", default, tr, en)


def messages():
    return [P("Mesajlar", "%d değeri" % n, "text", "", "%d değeri" % n, "value %d" % n,
              ("Değer %d iken gösterilen metin." % n, "The text shown while the value is %d." % n))
            for n in range(10)]


# --------------------------------------------------------- web SCADA objects
WEB = []


def web(kind, key, names, shorts, hints, props, width, height, aspect=0, komut=WEB_KIND, section=SEC_WEB):
    index = 230 + kind
    WEB.append(Command(index, key, names, shorts, hints, section, [], kind=komut, shape=kind, aspect=aspect,
                       props=object_type(*names) + geometry(width, height) + props))


web(0, "WRECT", ("Dikdörtgen", "Rectangle"), ("DİK", "RECT"),
    ("Dolgulu ya da çerçeveli dikdörtgen.", "A filled or framed rectangle."), fill() + border(), 120, 80)
web(1, "WELLIPSE", ("Elips", "Ellipse"), ("ELİPS", "ELL"), ("Dolgulu ya da çerçeveli elips.", "A filled or framed ellipse."),
    fill() + border(), 100, 60)
web(2, "WPOLYGON", ("Düzgün çokgen", "Regular polygon"), ("ÇOKGEN", "POLY"),
    ("Köşe sayısı verilen düzgün çokgen.", "A regular polygon with the given number of corners."),
    fill() + border() + [P("Kenar", "adet", "int", "6", "köşe adedi", "corners")], 80, 80, aspect=1)
web(3, "WLINE", ("Çizgi", "Line"), ("ÇİZGİ", "LINE"), ("Sol üstten sağ alta çizgi.", "A line from the top left to the "
                                                        "bottom right."),
    border(width="2"), 100, 40)
web(4, "WGAUGE", ("Yuvarlak gösterge", "Radial gauge"), ("GÖSTERGE", "GAUGE"),
    ("Değeri yuvarlak bir göstergede gösterir.", "Shows the value on a round gauge."),
    address() + [P("Display", "minimum", "real", "0", "minimum", "minimum"),
                 P("Display", "maximum", "real", "100", "maksimum", "maximum"),
                 P("Display", "bölüntü", "real", "10", "bölüntü", "division"),
                 P("Format", "ondalık format", "int", "0", "ondalık", "decimals"),
                 P("Format", "arka takı", "text", "", "birim", "unit"),
                 image("Pathimaj", "resim", "picture", "sysimages/gauge.svg")], 150, 150, aspect=1)
web(5, "WTEXT", ("Sabit yazı", "Static text"), ("YAZI", "TEXT"), ("Sayfada sabit bir yazı.", "A fixed text on the page."),
    fill("Yok", "#ffffff") + border("Yok") + web_font() + text(), 120, 30)
web(6, "WDISPLAY", ("Sayı gösterge", "Numeric display"), ("SAYI", "NUM"),
    ("Değeri yazı olarak gösterir.", "Shows the value as text."),
    fill("Tam", "#ffffff") + border() + web_font() + address() + web_number_format(), 100, 30)
web(7, "WBAR", ("Çubuk gösterge", "Linear gauge"), ("ÇUBUK", "BAR"),
    ("Değeri bir çubuk göstergede gösterir.", "Shows the value on a bar gauge."),
    address() + [P("Display", "minimum", "real", "0", "minimum", "minimum"),
                 P("Display", "maximum", "real", "100", "maksimum", "maximum"),
                 P("Display", "bölüntü", "real", "10", "bölüntü", "division"),
                 P("Format", "ondalık format", "int", "0", "ondalık", "decimals"),
                 P("Format", "arka takı", "text", "", "birim", "unit"),
                 image("Pathimaj", "resim", "picture", "sysimages/bar.svg")], 60, 160)
web(8, "WPAGEBTN", ("Sayfa butonu", "Page button"), ("SAYFABTN", "PAGEBTN"),
    ("Tıklanınca başka bir sayfayı açar.", "Opens another page when clicked."),
    text(("Sayfa", "Page")) + [P("Fonksiyon", "sayfa", "page", "", "sayfa", "page")] + web_font(), 100, 35)
web(9, "WIMAGE", ("Resim", "Image"), ("RESİM", "IMG"), ("Sabit bir resim.", "A fixed picture."),
    [image("Pathimaj", "resim", "picture")], 100, 100)
web(10, "WEDIT", ("Sayı girişi", "Numeric edit"), ("GİRİŞ", "EDIT"),
    ("Değeri gösterir; operatör yeni değer girebilir.", "Shows the value and lets the operator enter a new one."),
    address(read_write=True) + web_number_format() + change() + web_font(), 100, 30)
web(12, "WVALUEIMG", ("Değere göre resim", "Value image"), ("DRESİM", "VIMG"),
    ("Değer 0 iken bir resmi, değilken diğerini gösterir.", "Shows one picture while the value is 0, the other "
                                                             "otherwise."),
    address() + [image("0 imajı", "0 resmi", "picture for 0"), image("1 imajı", "1 resmi", "picture for 1")], 64, 64)
web(13, "WIMGBTN", ("Resimli buton", "Image button"), ("RBUTON", "IMGBTN"),
    ("Bitin değerine göre resim gösterir; tıklanınca biti değiştirir.", "Shows a picture by the bit's value and "
                                                                         "toggles the bit when clicked."),
    [P("Adres", "cihaz", "cpu", "", "cihaz", "device"), P("Adres", "okuma adresi", "text", "0", "okuma adresi", "read address"),
     P("Adres", "yazma adresi", "text", "0", "yazma adresi", "write address"),
     P("Adres", "tipi", "combo", "Bit", "tip", "type", items=DATA_TYPES),
     P("Adres", "onaylı değişim", "check", "0", "onaylı değişim", "confirm change"),
     image("0 imajı", "0 resmi", "picture for 0"), image("1 imajı", "1 resmi", "picture for 1")]
    + text(("", "")) + web_font(), 64, 64)
web(14, "WKNOB", ("Döner düğme", "Knob"), ("DÜĞME", "KNOB"),
    ("Değeri döner bir düğmede gösterir; çevrilince yazar.", "Shows the value on a knob and writes it when turned."),
    address(read_write=False) + change() + web_font() +
    [P("Doldurma", "renk", "color", "#3c8dbc", "renk", "colour"),
     P("Kalınlık", "miktar", "real", "0.3", "halka kalınlığı", "ring thickness")], 120, 120, aspect=1)
web(15, "WSLIDER", ("Sürgü", "Slider"), ("SÜRGÜ", "SLIDER"),
    ("Değeri bir sürgüde gösterir; kaydırılınca yazar.", "Shows the value on a slider and writes it when moved."),
    address() + change() +
    [choice("Görünüm", "doğrultu", "Yatay", "doğrultu", "orientation", ORIENTATION_ITEMS),
     choice("Değişim", "yön", "Artan", "yön", "direction", SENSE_ITEMS),
     P("Görünüm", "numerik gösterge görünür", "check", "1", "değeri göster", "show value"),
     P("Görünüm", "dolu kısım renk", "color", "#3c8dbc", "dolu kısım", "filled part"),
     P("Görünüm", "boş kısım renk", "color", "#d2d6de", "boş kısım", "empty part"),
     image("Pathimaj_yatay", "yatay resim", "horizontal picture", "sysimages/slider_h.svg"),
     image("Pathimaj_dusey", "düşey resim", "vertical picture", "sysimages/slider_v.svg")], 200, 40)
web(17, "WCHART", ("Grafik", "Chart"), ("GRAFİK", "CHART"),
    ("Dört değere kadar zaman grafiği.", "A time chart of up to four values."),
    [P("Grafik", "başlık", "text", "", "başlık", "title"),
     P("Data", "pencere data adet", "int", "60", "nokta adedi", "points"),
     P("Data", "periyot (sn)", "int", "1", "periyot (sn)", "period (s)")]
    + fill("Tam", "#ffffff") + border() +
    [p for k in range(1, 5) for p in [
        P("Seri %d" % k, "aktif", "check", "1" if k == 1 else "0", "aktif", "active",
          group_caption=("Seri %d" % k, "Series %d" % k)),
        P("Seri %d" % k, "başlık", "text", "Seri %d" % k, "başlık", "label", group_caption=("Seri %d" % k, "Series %d" % k)),
        P("Seri %d" % k, "marka çapı", "int", "2", "nokta çapı", "marker radius",
          group_caption=("Seri %d" % k, "Series %d" % k)),
        P("Seri %d" % k, "interpolasyon çarpanı", "int", "0", "yumuşatma", "smoothing",
          group_caption=("Seri %d" % k, "Series %d" % k)),
        P("Seri %d" % k, "çizgi rengi", "color", ["#e60000", "#0050e6", "#00a000", "#a000a0"][k - 1], "renk",
          "colour", group_caption=("Seri %d" % k, "Series %d" % k)),
        P("Seri %d" % k, "çizgi kalınlık", "int", "2", "kalınlık", "width", group_caption=("Seri %d" % k, "Series %d" % k)),
        P("Seri %d" % k, "cihaz", "cpu", "", "cihaz", "device", group_caption=("Seri %d" % k, "Series %d" % k)),
        P("Seri %d" % k, "cihaz modbus adres", "text", "0", "modbus adres", "Modbus address",
          group_caption=("Seri %d" % k, "Series %d" % k))]], 400, 250)
web(18, "WMESSAGE", ("Mesaj kutusu", "Message box"), ("MESAJKT", "MSGBOX"),
    ("Değere göre on metinden birini gösterir.", "Shows one of ten texts chosen by the value."),
    fill("Tam", "#ffffff") + border() + web_font() + [P("Adres", "cihaz", "cpu", "", "cihaz", "device"),
                                                      P("Adres", "modbus adres", "text", "0", "modbus adres",
                                                        "Modbus address")]
    + messages(), 160, 30)
web(11, "WDEVICE", ("Cihaz durumu", "Device status"), ("CİHAZ", "DEVICE"),
    ("Bir denetleyiciyi sayfaya tanıtır ve bağlantı durumunu gösterir.",
     "Introduces a controller to the pages and shows its connection state."),
    [P("Cihaz", "ad", "text", "PLC_x", "ad", "name"), P("Cihaz", "mac adres", "text", "", "MAC adresi", "MAC address"),
     P("Cihaz", "şifre", "text", "", "şifre", "password"), P("Cihaz", "durum", "text", "", "durum", "state", hidden="1"),
     P("Cihaz", "index", "int", "0", "sıra", "index", hidden="2")] + border(width="2"), 200, 150,
    komut=CONFIG_KIND, section=SEC_WEB_CONFIG)
web(16, "WSERVER", ("SCADA sunucu ayarı", "SCADA server settings"), ("SUNUCU", "SERVER"),
    ("Dışa aktarılan sayfaların bağlandığı sunucunun adresi ve betik kütüphanesinin yeri.",
     "The server the exported pages connect to, and where their script library comes from."),
    [P("Server", "IP", "text", "127.0.0.1", "IP adresi", "IP address"), P("Server", "port", "text", "1234", "port", "port"),
     P("Server", "kütüphane versiyonu", "text", "1", "kütüphane sürümü", "library version"),
     choice("Server", "kütüphane yeri", "Yerel", "kütüphane yeri", "library location", LIBRARY_PLACE_ITEMS)],
    200, 60, komut=CONFIG_KIND, section=SEC_WEB_CONFIG)

# ------------------------------------------------------ panel-screen objects
PANEL = []


def panel(index, kind, key, names, shorts, hints, props, width, height, aspect=0):
    PANEL.append(Command(index, key, names, shorts, hints, SEC_PANEL, [], kind=PANEL_KIND, shape=kind, aspect=aspect,
                         props=object_type(*names) + geometry(width, height) + props))


def panel_font():
    return [P("Font", "tip", "combo", "Font1", "yazı tipi", "font",
              items=[Item(f, f, (f, f)) for f in ("Font1", "Font2", "Font3")]),
            P("Font", "renk", "color", "#000000", "renk", "colour")]


def panel_number():
    return [P("Adres", "değişken", "operand", "", "değişken", "variable"),
            P("Format", "Takı ön", "text", "", "ön takı", "prefix"),
            P("Format", "Takı arka", "text", "", "arka takı", "suffix"),
            P("Format", "tamsayı adedi", "int", "3", "tamsayı basamak", "integer digits"),
            P("Format", "ondalık adedi", "int", "0", "ondalık basamak", "decimals"),
            P("Format", "tamsayı 0 doldur", "check", "0", "sıfırla doldur", "zero fill")]


ORDER = lambda: [P("Tablo", "sirano", "int", "0", "sıra", "order",
                   ("Panel tablosundaki sırası; küçük olan önce.", "Its place in the panel table; smaller first."))]

panel(140, 19, "PTEXT", ("Panel sabit yazı", "Panel static text"), ("PYAZI", "PTEXT"),
      ("Panel ekranında sabit yazı.", "A fixed text on the panel screen."),
      fill("Yok", "#ffffff") + panel_font() + text() + ORDER(), 40, 18)
panel(141, 20, "PVAR", ("Panel değişkeni", "Panel variable"), ("PDEĞ", "PVAR"),
      ("Değişkenin değerini panel ekranında gösterir.", "Shows the variable's value on the panel screen."),
      fill("Yok", "#ffffff") + panel_font() + panel_number() + ORDER(), 40, 18)
panel(142, 21, "PVARSET", ("Panel değer girişi", "Panel value entry"), ("PGİRİŞ", "PENTRY"),
      ("Değişkeni gösterir; operatör panel tuşlarıyla sınırlar içinde değiştirir.",
       "Shows the variable and lets the operator change it within the limits with the panel keys."),
      fill("Yok", "#ffffff") + panel_font() + panel_number() + change("1", "0", "100") + ORDER(), 40, 18)
panel(143, 23, "PRECT", ("Panel dikdörtgen", "Panel rectangle"), ("PDİK", "PRECT"),
      ("Panel ekranında dikdörtgen.", "A rectangle on the panel screen."), fill("Yok", "#000000") + ORDER(), 40, 20)
panel(144, 24, "PCIRCLE", ("Panel daire", "Panel circle"), ("PDAİRE", "PCIRC"),
      ("Panel ekranında daire.", "A circle on the panel screen."), fill("Yok", "#000000") + ORDER(), 20, 20, aspect=1)
panel(145, 22, "PFKEY", ("Fonksiyon tuşu", "Function key"), ("FTUŞ", "FKEY"),
      ("Panelin yanındaki tuş; basılınca seçilen ekranı açar.", "A key beside the panel; opens the chosen screen "
                                                                "when pressed."),
      text(("F", "F")) + [P("Buton", "butonindex", "int", "0", "tuş no", "key number", hidden="2"),
                          P("Fonksiyon", "sayfa", "page", "", "ekran", "screen"),
                          P("Font", "renk", "color", "#000000", "renk", "colour")] + fill("Tam", "#d4d0c8"), 40, 40)
panel(146, 25, "PIMAGE", ("Panel resim", "Panel image"), ("PRESİM", "PIMG"),
      ("Panel ekranında sabit resim.", "A fixed picture on the panel screen."),
      [image("Pathimaj", "resim", "picture")] + ORDER(), 32, 32)
panel(147, 26, "PIMAGE2", ("Panel iki durumlu resim", "Panel two-state image"), ("PRESİM2", "PIMG2"),
      ("Değişken 0 iken bir resmi, değilken diğerini gösterir.", "Shows one picture while the variable is 0, the "
                                                                  "other otherwise."),
      [P("Adres", "değişken", "operand", "", "değişken", "variable"), image("0 imajı", "0 resmi", "picture for 0"),
       image("1 imajı", "1 resmi", "picture for 1")] + ORDER(), 32, 32)
panel(150, 27, "PMESSAGE", ("Panel mesajı", "Panel message"), ("PMESAJ", "PMSG"),
      ("Değişkenin değerine göre on metinden birini gösterir.", "Shows one of ten texts chosen by the variable."),
      fill("Yok", "#ffffff") + panel_font() + [P("Adres", "değişken", "operand", "", "değişken", "variable"),
                                               P("Font", "hiza", "int", "0", "hiza", "alignment",
                                                 ("0 sola, 1 ortaya, 2 sağa yaslar.",
                                                  "0 aligns left, 1 centres, 2 aligns right."))]
      + messages() + ORDER(), 40, 18)

# ------------------------------------------------------------ page templates
TEMPLATES = [
    Command(158, "WEBPAGE", ("Web sayfası", "Web page"), ("WEBSAYFA", "WEBPAGE"),
            ("Web SCADA sayfasının ayarları.", "The settings of a web SCADA page."), SEC_TEMPLATES, [],
            kind="SCADASAYFA",
            props=[P("Sayfa", "Ad", "text", ("Sayfa_x", "Page_x"), "ad", "name"),
                   P("Boyut", "en", "real", "800", "en", "width"), P("Boyut", "boy", "real", "600", "boy", "height"),
                   P("Pozisyon", "x", "real", "0", "x", "x", hidden="1"),
                   P("Pozisyon", "y", "real", "0", "y", "y", hidden="1"),
                   choice("Doldurma", "tip", "Tam", "tip", "kind", YES_NO_ITEMS, hidden="1"),
                   P("Doldurma", "renk", "color", "#e7e0bb", "renk", "colour"),
                   choice("Kenar", "tip", "Tam", "tip", "kind", YES_NO_ITEMS, hidden="1"),
                   P("Kenar", "renk", "color", "#000000", "renk", "colour"),
                   P("Kenar", "kalınlık", "int", "2", "kalınlık", "width"),
                   P("Ana", "sayfa", "check", "0", "ana sayfa", "main page")]),
    Command(157, "PANELPAGE", ("Panel ekranı", "Panel screen"), ("PANELEKRAN", "PANELPAGE"),
            ("Panel ekranının ayarları.", "The settings of a panel screen."), SEC_TEMPLATES, [], kind="RLQSAYFA",
            props=[P("Sayfa", "Ad", "text", ("Sayfa_x", "Page_x"), "ad", "name"),
                   P("Doldurma", "renk", "color", "#ffffff", "renk", "colour"),
                   P("Sayfa", "başlık", "text", "", "başlık", "title"),
                   choice("Doldurma", "tip", "Tam", "tip", "kind", YES_NO_ITEMS, hidden="1"),
                   P("Boyut", "en", "real", "128", "en", "width", hidden="1"),
                   P("Boyut", "boy", "real", "160", "boy", "height", hidden="1"),
                   P("Sayfa", "başlık görünür", "check", "0", "başlık görünür", "title shown")]),
]
