package jvmtest;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.URI;
import java.net.URLDecoder;
import java.nio.charset.StandardCharsets;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/**
 * The ad-mediation settings service on 127.0.0.1: it answers one fixed JSON reply and
 * keeps the first request it was sent (path, decoded query, content type).
 */
final class AdSettingsServer implements AutoCloseable {
    record Request(String path, Map<String, String> query, String contentType) {}

    private final HttpServer server;
    private final CompletableFuture<Request> firstRequest = new CompletableFuture<>();

    AdSettingsServer(String reply) throws IOException {
        server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/", exchange -> answer(exchange, reply));
        server.start();
    }

    /** The address the game's settings name (app/AD_SETTINGS_URL). */
    String address() { return "http://127.0.0.1:" + server.getAddress().getPort(); }

    Request awaitRequest() {
        try {
            return firstRequest.get(30, TimeUnit.SECONDS);
        } catch (Exception e) {
            throw new AssertionError("the game asked the ad-settings service within 30 s", e);
        }
    }

    @Override
    public void close() { server.stop(0); }

    private void answer(HttpExchange exchange, String reply) throws IOException {
        URI uri = exchange.getRequestURI();
        firstRequest.complete(new Request(uri.getPath(), decodeQuery(uri.getRawQuery()),
                exchange.getRequestHeaders().getFirst("Content-Type")));
        byte[] body = reply.getBytes(StandardCharsets.UTF_8);
        exchange.getResponseHeaders().set("Content-Type", "application/json");
        exchange.sendResponseHeaders(200, body.length);
        exchange.getResponseBody().write(body);
        exchange.close();
    }

    private static Map<String, String> decodeQuery(String rawQuery) {
        Map<String, String> query = new LinkedHashMap<>();
        if (rawQuery == null) return query;
        for (String pair : rawQuery.split("&")) {
            int equals = pair.indexOf('=');
            String key = equals < 0 ? pair : pair.substring(0, equals);
            String value = equals < 0 ? "" : pair.substring(equals + 1);
            query.put(URLDecoder.decode(key, StandardCharsets.UTF_8), URLDecoder.decode(value, StandardCharsets.UTF_8));
        }
        return query;
    }
}
