/*
 * Engine of the exported web SCADA pages: keeps the connection to the value
 * server named by the page's server_ip and server_port (bringing the page's
 * server_key, without which the server refuses it), asks it for the values
 * of every device in turn, and calls the page back.
 *
 * The pages address values by Modbus address; the value server knows the
 * project's operands by slot. Each page carries the table modbusslot from
 * every address it reads from the project's own controller (the device at
 * index modbusdevice) to the operand's slot, so that device's "readmem"
 * command becomes "rdmem <slot> ..." for the server, and its answer
 * "RdMemRp <value> ... " fills rcvbuffer in the order of the addresses. The
 * other devices run programs of their own, which the server does not have:
 * they are asked nothing and stay off line.
 * Addresses without an operand keep their last value. The server answers
 * "?" for a value it does not have (no simulator or controller behind it):
 * a device is on line only while its answers carry real values. The
 * project's own controller when the page reads nothing of it (the "info"
 * command of a configuration page, or a page without fields of it) is asked
 * about with "info", which the server answers "InfoRp 1" while it has live
 * values and "InfoRp 0" while it has none: the device card shows the state
 * the server knows. A write command
 * "writemem <password> <address> <value>" goes to the server as
 * "wrmem <slot> <value>"; the server answers "WrMemRp ok" when the value went
 * to the simulation, else "WrMemRp no " and the reason. A write that cannot
 * go out (an address without a slot, no connection) or that the server
 * refuses marks the field the user wrote from (the class "kybyazilamadi" and
 * the reason as its title: the server's, or the page's own text in
 * write_refusals for a write that did not go out) until a later write from it
 * is taken (a number entry marks itself the same way, with the reason, for a
 * value beyond its limits): the field itself goes on showing the value the
 * server sends, which is the one still in force. The server knows the page
 * by server_page, which the page names with its key.
 *
 * Globals the pages read: ServerTazele (the server state changed),
 * ServerConnectionStatus, TumPLClerOK (number of devices off line) and
 * window.sistemuserreadonly (writes are made only while it is not 0). The
 * pages' degtazele() and loadvalues() run after new values have arrived,
 * cl_fSystemOneSecond() once a second.
 */
var ServerTazele = false;
var ServerConnectionStatus = false;
var TumPLClerOK = 0;
var TumPLClerOK_esk = 0;
var gmouseposx = 0;
var gmouseposy = 0;
window.sistemuserreadonly = 1;

var kybEngine = (function () {
    var socket = null;
    var replies = [];
    var nextDevice = 0;
    var pollTimer = null;
    var reconnectTimer = null;
    var touched = null;     // the element the user last pressed or typed into
    var writesSent = 0;     // the writes sent on this connection so far
    var notWrittenClass = "kybyazilamadi";
    // "Değer yazılamadı!", written with escapes: the pages do not name
    // the scripts' encoding, so the browser reads them as Latin-1. Said only
    // where a page has no text of its own for the reason (pages exported
    // before they had them).
    var notWrittenTitle = "De\u011fer yaz\u0131lamad\u0131!";
    var refusedPrefix = "WrMemRp no ";

    // Why a write did not go out, in the page's language: "offline" (no
    // connection to the server), "unserved" (an address the server does not
    // answer for), "incomplete" (a write command without address or value).
    function refusal(kind) {
        if (typeof write_refusals !== "undefined" && write_refusals[kind])
            return String(write_refusals[kind]);
        return notWrittenTitle;
    }

    // A write is made in the handler of the user's key or click (a number
    // entry's Enter, the release of a knob or slider, a click on a button
    // drawn on the canvas): the field is where that key or press went.
    function remember(event) {
        touched = event.target;
    }
    ["keydown", "mousedown", "pointerdown", "touchstart"].forEach(function (name) {
        document.addEventListener(name, remember, true);
    });

    // The element that shows the field: the entry itself, a knob's canvas,
    // a slider's box, or the page's canvas for a button drawn on it.
    function fieldOf(element) {
        if (!element || typeof element.closest !== "function")
            return null;
        return element.closest("input, canvas, div[id]");
    }

    // The mark keeps the text it put into the title (a number entry marks
    // itself with the reason it refused a value), so that taking it off
    // leaves a title of the page's own alone.
    function markWritten(field, written, reason) {
        if (!field)
            return;
        if (written) {
            field.classList.remove(notWrittenClass);
            var mark = field.getAttribute("data-kybmark");
            if (field.title === notWrittenTitle || (mark !== null && field.title === mark))
                field.removeAttribute("title");
            field.removeAttribute("data-kybmark");
        } else {
            field.classList.add(notWrittenClass);
            field.title = reason;
            field.setAttribute("data-kybmark", reason);
        }
    }

    function devices() {
        return typeof cihazlar === "undefined" ? [] : cihazlar;
    }

    // The slot of an address of a device, undefined for a device the
    // server does not answer for.
    function slotOf(device, address) {
        if (typeof modbusslot === "undefined")
            return undefined;
        if (typeof modbusdevice !== "undefined" && devices().indexOf(device) !== modbusdevice)
            return undefined;
        return modbusslot[address];
    }

    function servedHere(device) {
        return typeof modbusdevice === "undefined" || devices().indexOf(device) === modbusdevice;
    }

    function isOpen() {
        return socket !== null && socket.readyState === WebSocket.OPEN;
    }

    function callPage() {
        if (typeof degtazele === "function")
            degtazele();
        if (typeof loadvalues === "function")
            loadvalues();
    }

    function valueOf(text) {
        var number = Number(text);
        return text !== "" && !isNaN(number) ? number : text;
    }

    function send(text, onReply) {
        if (!isOpen())
            return false;
        replies.push(onReply);
        socket.send(text);
        return true;
    }

    function schedulePoll(ms) {
        if (pollTimer !== null)
            clearTimeout(pollTimer);
        pollTimer = setTimeout(poll, ms);
    }

    function poll() {
        pollTimer = null;
        var list = devices();
        if (!isOpen() || list.length === 0)
            return;
        if (nextDevice >= list.length)
            nextDevice = 0;
        var device = list[nextDevice];
        var last = nextDevice === list.length - 1;
        nextDevice += 1;
        var words = String(device.defaultsendbuffer).split(" ");
        var slots = [];
        var places = [];
        if (words[0] === "readmem") {
            for (var k = 2; k < words.length; k++) {
                var slot = slotOf(device, words[k]);
                if (slot !== undefined) {
                    slots.push(slot);
                    places.push(k - 1);
                }
            }
        }
        if (slots.length === 0) {
            // Nothing to read: the server tells whether it has live values
            // for the device it serves; the others it knows nothing of.
            var asked = servedHere(device) && send("info", function (answer) {
                device.online = answer === "InfoRp 1" ? 1 : 0;
                device.packets += 1;
                if (last)
                    callPage();
                schedulePoll(last ? 200 : 0);
            });
            if (asked)
                return;
            device.online = 0;
            device.packets += 1;
            if (last)
                callPage();
            schedulePoll(last ? 200 : 0);
            return;
        }
        var writesBefore = writesSent;
        send("rdmem " + slots.join(" "), function (answer) {
            // A read asked before a write was answered before it too, with
            // the value the write replaced: shown, it would put the field the
            // user just set back to the old value. The next read tells.
            if (writesBefore !== writesSent) {
                schedulePoll(last ? 200 : 0);
                return;
            }
            var prefix = "RdMemRp ";
            if (answer.indexOf(prefix) === 0) {
                var values = answer.substring(prefix.length).split(" ");
                var real = false;
                for (var i = 0; i < places.length && i < values.length; i++) {
                    if (values[i] !== "")
                        device.rcvbuffer[places[i]] = valueOf(values[i]);
                    if (values[i] !== "" && values[i] !== "?")
                        real = true;
                }
                device.online = real ? 1 : 0;
                device.packets += 1;
            }
            callPage();
            schedulePoll(last ? 200 : 0);
        });
    }

    function connect() {
        reconnectTimer = null;
        if (typeof server_ip === "undefined" || typeof server_port === "undefined")
            return;
        var host = String(server_ip);
        if (host.indexOf(":") >= 0 && host.charAt(0) !== "[")
            host = "[" + host + "]";
        // The server lets in only pages that bring the project's key.
        var query = typeof server_key === "undefined" ? "" : "?t=" + encodeURIComponent(String(server_key));
        // The page's own table decides what it may write.
        if (query !== "" && typeof server_page !== "undefined")
            query += "&p=" + encodeURIComponent(String(server_page));
        try {
            socket = new WebSocket("ws://" + host + ":" + server_port + "/" + query);
        } catch (error) {
            socket = null;
            reconnectTimer = setTimeout(connect, 3000);
            return;
        }
        socket.onopen = function () {
            replies = [];
            ServerConnectionStatus = true;
            ServerTazele = true;
            schedulePoll(0);
        };
        socket.onmessage = function (event) {
            var onReply = replies.shift();
            if (onReply)
                onReply(String(event.data));
        };
        socket.onclose = function () {
            socket = null;
            replies = [];
            ServerConnectionStatus = false;
            ServerTazele = true;
            var list = devices();
            for (var i = 0; i < list.length; i++)
                list[i].online = 0;
            callPage();
            if (reconnectTimer === null)
                reconnectTimer = setTimeout(connect, 3000);
        };
    }

    function write(device, text) {
        var field = fieldOf(touched);
        // "writemem <password> <address> <value>": the address and the value
        // are the last two words, whatever blanks the password holds.
        var words = String(text).split(" ");
        if (words[0] !== "writemem" || words.length < 4 || words[words.length - 1] === "") {
            markWritten(field, false, refusal("incomplete"));
            return;
        }
        var value = words[words.length - 1];
        var slot = slotOf(device, words[words.length - 2]);
        if (slot === undefined) {
            markWritten(field, false, refusal("unserved"));
            return;
        }
        var sent = send("wrmem " + slot + " " + value, function (answer) {
            // The server says why it refused; an older one only that it did.
            var reason = answer.indexOf(refusedPrefix) === 0 ? answer.substring(refusedPrefix.length)
                                                             : notWrittenTitle;
            markWritten(field, answer === "WrMemRp ok", reason);
        });
        if (sent)
            writesSent += 1;
        else
            markWritten(field, false, refusal("offline"));
    }

    function oneSecond() {
        if (typeof cl_fSystemOneSecond === "function")
            cl_fSystemOneSecond();
    }
    setInterval(oneSecond, 1000);

    return {connect: connect, write: write};
})();

function initWebSocket() {
    kybEngine.connect();
}

function PLCSpeedCalculation() {
    var offline = 0;
    var list = typeof cihazlar === "undefined" ? [] : cihazlar;
    for (var i = 0; i < list.length; i++) {
        list[i].conSpeed = list[i].packets;
        list[i].packets = 0;
        if (list[i].online === 0)
            offline += 1;
    }
    TumPLClerOK = offline;
}
