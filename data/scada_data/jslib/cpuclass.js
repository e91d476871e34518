/*
 * Device objects of the exported web SCADA pages.
 *
 * A page makes one cl_CPU per device of its project (in cihazlar[]) and sets
 * its defaultsendbuffer to the command the device object repeats: "readmem
 * <password> <address> ..." on a SCADA page, "info <password>" on a
 * configuration page. The engine (kyb_engine01.js) carries those commands to
 * the program's value server and fills rcvbuffer[k] with the value of the
 * k-th address (k from 1). Assigning a text to yazbuffer sends it as one
 * write command ("writemem <password> <address> <value>").
 *
 * A device is on line (online 1) only while the value server gives real
 * values for it, or, for one the page reads nothing of, while the server
 * says it has live values; until then its values read "?".
 */
function cl_CPU(mac, password) {
    this.mac = mac;
    this.password = password;
    this.online = 0;
    this.info = ["", "", "", "", "", ""];
    this.conSpeed = 0;
    this.packets = 0;
    // A value that has not come yet reads "?", so a page never shows
    // "undefined" or a made-up 0 for it.
    this.rcvbuffer = new Proxy([0], {
        get: function (values, key) {
            if (typeof key === "string" && /^[0-9]+$/.test(key) && !(key in values))
                return "?";
            return values[key];
        }
    });
    this.defaultsendbuffer = "";

    var device = this;
    var lastWrite = "";
    Object.defineProperty(this, "yazbuffer", {
        get: function () {
            return lastWrite;
        },
        set: function (text) {
            lastWrite = String(text);
            kybEngine.write(device, lastWrite);
        }
    });
}

// A value without a number ("?") shown with a fixed number of decimals stays
// "?" rather than "NaN".
(function () {
    var plainToFixed = Number.prototype.toFixed;
    Number.prototype.toFixed = function (digits) {
        return isNaN(this) ? "?" : plainToFixed.call(this, digits);
    };
})();
