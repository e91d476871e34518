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
 */
function cl_CPU(mac, password) {
    this.mac = mac;
    this.password = password;
    this.online = 0;
    this.info = ["", "", "", "", "", ""];
    this.conSpeed = 0;
    this.packets = 0;
    this.rcvbuffer = [0];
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
