{ "cull": "Off" }

#fragment
void main() { oColor = texture(_MainTex, vUv); }
