// Serves the built site on 127.0.0.1 for trying it: node serve.mjs SITE_FOLDER [PORT]
import {serveSite} from './tools/site_server.mjs';

const [folder = 'site', port = '8080'] = process.argv.slice(2);
const server = await serveSite(folder, Number(port));
console.log(`TORVIN is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
